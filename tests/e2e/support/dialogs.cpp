// A message box is a dialog of class #32770 made by the system: its text is the static 0xFFFF, its
// icon a static with SS_ICON, its buttons push buttons with the command ids of their answers.
#include "tests/e2e/support/dialogs.h"

#include <stdexcept>

#include "tests/e2e/support/windows.h"

namespace quorvel::e2e {

DialogView ReadDialog(HWND dialog) {
  DialogView view;
  view.window = dialog;
  view.caption = TextOf(dialog);
  if (HWND text = GetDlgItem(dialog, kMessageTextId); text && ClassNameOf(text) == L"Static") {
    view.text = TextOf(text);
  }
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    std::wstring className = ClassNameOf(child);
    auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (className == L"Button") {
      DWORD kind = style & BS_TYPEMASK;
      if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) view.buttonIds.push_back(GetDlgCtrlID(child));
    } else if (className == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
      // The system keeps the icon static of a box without icon, empty or hidden.
      DWORD_PTR icon = 0;
      SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon);
      if (icon) view.showsIcon = true;
    }
  }
  return view;
}

void Answer(const DialogView& dialog, int buttonId) {
  HWND button = GetDlgItem(dialog.window, buttonId);
  if (!button) throw std::runtime_error("the dialog has no button " + std::to_string(buttonId));
  PostClick(button);
  if (!WaitUntilClosed(dialog.window)) throw std::runtime_error("the dialog did not close");
}

}  // namespace quorvel::e2e
