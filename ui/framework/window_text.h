// Reading a window's text: the one place that asks a window for its UTF-16 text and sizes the
// buffer for it.
#pragma once

#include "ui/framework/win32.h"

#include <string>

namespace quorvel {

// The whole text of a window (an edit, a label, a caption); empty for a null or dead window.
std::wstring WindowTextOf(HWND window);

}  // namespace quorvel
