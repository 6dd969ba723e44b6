// Putting a Shift-JIS text on the clipboard.
#pragma once

#include "ui/framework/win32.h"

#include <string_view>

namespace quorvel {

// Puts the text on the clipboard, with owner as the clipboard's owner, as CF_TEXT (the Shift-JIS
// bytes), CF_UNICODETEXT (the same text converted from code page 932) and CF_LOCALE Japanese, in
// one opening of the clipboard: without the last two, a program on a system whose locale is not
// Japanese would paste the bytes as its own code page, which is garbage. All or nothing: false
// when any step fails, with every memory block that the clipboard did not take freed.
bool CopyTextToClipboard(HWND owner, std::string_view shiftJisText);

}  // namespace quorvel
