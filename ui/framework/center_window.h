// Where a dialog opens when its template leaves the place to the program: centred, as the class
// library that the program's dialogs follow centres them. A template at 0,0 without DS_CENTER would
// otherwise open at its owner's top-left corner (the main window at the desktop's), where the
// password dialog covers the form's first rows.
#pragma once

#include "ui/framework/win32.h"

#include <cstddef>

namespace quorvel {

// True when the template places the dialog at 0,0 and asks the system for no place of its own
// (DS_CENTER, DS_CENTERMOUSE, DS_ABSALIGN): then the program centres it. False when it cannot be
// read.
bool TemplateLeavesPlaceToProgram(const void* dialogTemplate, std::size_t size);

// Centres a top-level window over its owner when the owner is shown and not minimised, else over
// the work area of the main window's monitor; then moves it as little as needed to lie inside the
// work area of the monitor it is centred on. Size, z-order and activation stay as they are.
void CenterWindow(HWND window, HWND mainWindow);

}  // namespace quorvel
