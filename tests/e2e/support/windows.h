// Finding the program's windows and reading and working its controls, from another process, the way
// a user's actions reach them: selections, typed text, clicks and keys. Every call that waits on the
// program has a deadline, and clicks are posted, so that the driver never blocks on a modal loop.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/support/deadline.h"

namespace quorvel::e2e {

// Top-level windows of a process, in z-order (topmost first), hidden ones included.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);

// A dialog (class #32770) of the process, shown and with this caption; null after the budget.
HWND WaitForDialogWithCaption(DWORD processId, std::wstring_view caption,
                              milliseconds budget = kStepTimeout);

// The next dialog that the process shows: a visible #32770 window that is not one of `known`.
HWND WaitForNewDialog(DWORD processId, const std::vector<HWND>& known,
                      milliseconds budget = kStepTimeout);
// A dialog window that is not one of `known`, shown or not yet: a modal dialog exists from the
// moment its owner's code creates it, and shows once its loop first waits for input.
HWND NewDialogWindow(DWORD processId, const std::vector<HWND>& known);

// True once the window is destroyed: every dialog of the program is destroyed when it ends, and a
// closed one that lingered hidden would pass for the next one.
bool WaitUntilClosed(HWND window, milliseconds budget = kStepTimeout);

std::wstring ClassNameOf(HWND window);
std::wstring TextOf(HWND window);  // WM_GETTEXT, whatever the other process's code page
HWND ControlOf(HWND dialog, int id);  // throws when the dialog has no such control
bool IsShown(HWND control);
bool IsEnabled(HWND control);
// The control that has the keyboard focus in the thread that owns `window`.
HWND FocusOfThreadOf(HWND window);

// Drop-down lists.
int RowCount(HWND list);
int SelectedRow(HWND list);
std::wstring RowText(HWND list, int row);

// A user's actions.
// Selects `row` as a user's choice does: CB_SETCURSEL raises no CBN_SELCHANGE, so the notification
// that a click on the row would send follows it to the parent.
void ChooseRow(HWND list, int row);
void TypeText(HWND edit, std::wstring_view text);  // the edit's whole text, as after a paste
void PostClick(HWND button);                       // BM_CLICK, posted
void PostKey(HWND target, UINT virtualKey);        // key down and up, posted
// Moves the keyboard focus to `control` with the Tab key, as a user does; false when Tab never
// reaches it.
bool TabTo(HWND dialog, HWND control);
// A system-menu command as the menu sends it (posted WM_SYSCOMMAND).
void PostSystemCommand(HWND window, WPARAM command);

// A message sent to the window and answered: when it returns, the window's thread has come back to
// a message loop (its own, or that of a box it opened meanwhile). Sent messages overtake posted
// ones, so this says nothing about clicks posted before it.
void Sync(HWND window);

}  // namespace quorvel::e2e
