// ShowMessageBox; see message_box.h.
#include "ui/framework/message_box.h"

#include <string>

#include "ui/framework/app.h"
#include "ui/framework/code_page.h"
#include "ui/framework/message_box_font.h"

namespace quorvel {

int ShowMessageBox(HWND owner, std::string_view text, const char* caption, UINT type) {
  const std::wstring wideText = WideFromShiftJis(text);
  const std::wstring wideCaption = caption != nullptr ? WideFromShiftJis(caption) : AfxGetAppName();
  // Where the system's message font has no Japanese, the box's text is shown in a font that has.
  const CMessageBoxFont font;
  return ::MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), type);
}

}  // namespace quorvel
