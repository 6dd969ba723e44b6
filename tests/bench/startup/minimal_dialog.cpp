// The yardstick of the start-up comparison: the least a dialog program of quorvel's build does,
// DialogBoxParamW of one small template, so that the comparison shows what quorvel's own start
// costs beyond that of any dialog under the same system.
#include <windows.h>

#include "minimal_dialog_ids.h"

namespace {

INT_PTR CALLBACK MinimalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the focus to the first tab stop
    case WM_COMMAND:
      // WM_CLOSE reaches here as IDCANCEL (DefDlgProc), so the launcher's WM_CLOSE ends the program.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MINIMAL), nullptr, MinimalDialogProc, 0));
}
