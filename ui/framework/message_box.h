// The one way the program shows a message box: every box of the program comes through here, so
// this is the place where the text is converted and the caption is chosen.
#pragma once

#include "ui/framework/win32.h"

#include <string_view>

namespace quorvel {

// A modal box owned by owner, with Shift-JIS text and caption; a null caption gives the
// application's name. The button the user chose (IDOK, IDYES, ...), or 0 when no box could be shown.
int ShowMessageBox(HWND owner, std::string_view text, const char* caption, UINT type);

}  // namespace quorvel
