// Reading and answering the program's dialogs and message boxes as a user sees them: the caption,
// the message (the static control 0xFFFF of a message box), the buttons, whether an icon shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quorvel::e2e {

inline constexpr int kMessageTextId = 0xFFFF;

struct DialogView {
  HWND window = nullptr;
  std::wstring caption;
  std::wstring text;            // the message of a message box; empty for other dialogs
  std::vector<int> buttonIds;   // the shown push buttons, in z-order (IDOK, IDYES, IDNO, ...)
  bool showsIcon = false;       // an icon static that holds an icon and is shown
};

DialogView ReadDialog(HWND dialog);

// Clicks the button (posted, so that the driver does not wait on the box's modal loop) and waits
// until the dialog has closed; throws when it is still open after the step timeout.
void Answer(const DialogView& dialog, int buttonId);

}  // namespace quorvel::e2e
