// The second yardstick of the start-up comparison: quorvel's own main-window template, from
// quorvel's own resources, shown by a dialog procedure that does nothing at all. Set beside the
// minimal dialog and quorvel.exe, it parts what the form's controls cost the system to make from
// the work of quorvel's own start (filling the lists, the icon, the system menu, the class layer).
#include <windows.h>
#include <commctrl.h>

#include "ui/resources/resource.h"

namespace {

INT_PTR CALLBACK EmptyFormProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {  // also WM_CLOSE, through DefDlgProc
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The classes that quorvel registers before its dialog: the template's up-downs need them.
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&classes);
  return static_cast<int>(
      DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIL_DIALOG), nullptr, EmptyFormProc, 0));
}
