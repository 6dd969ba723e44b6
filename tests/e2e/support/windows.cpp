// Cross-process window access. SendMessageTimeoutW keeps a hung program from hanging the driver;
// the system marshals the text of WM_GETTEXT, WM_SETTEXT and CB_GETLBTEXT between processes.
#include "tests/e2e/support/windows.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel::e2e {
namespace {

// Finds the windows of another process, reads their class, text and combo box rows, and works
// their controls. Requests that need an answer go through Send, which throws when none comes.
// Clicks, keys and system commands are posted instead, so the caller continues before they are
// handled and must then wait for their effect, such as a closed window or a moved focus. The
// waiting searches list the top-level windows afresh on each poll and give null once the budget
// runs out.
constexpr UINT kSendTimeoutMs = 20000;

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // The return value tells only whether the window answered; the answer itself arrives in result,
  // where 0 is a valid reply and no failure.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result)) {
    throw std::runtime_error("the program did not answer message " + std::to_string(message));
  }
  return static_cast<LRESULT>(result);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PostMessageW(window, message, wParam, lParam)) {
    throw std::runtime_error("cannot post message " + std::to_string(message));
  }
}

bool IsShownDialog(HWND window) {
  return IsWindowVisible(window) && ClassNameOf(window) == L"#32770";
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  struct Search {
    DWORD processId;
    std::vector<HWND> found;
  } search{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->processId) s->found.push_back(window);
        // TRUE keeps the enumeration going; FALSE would end it at this window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForDialogWithCaption(DWORD processId, std::wstring_view caption, milliseconds budget) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindowsOf(processId)) {
          if (IsShownDialog(window) && TextOf(window) == caption) {
            found = window;
            return true;
          }
        }
        return false;
      },
      budget);
  return found;
}

HWND WaitForNewDialog(DWORD processId, const std::vector<HWND>& known, milliseconds budget) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindowsOf(processId)) {
          if (IsShownDialog(window) && std::find(known.begin(), known.end(), window) == known.end()) {
            found = window;
            return true;
          }
        }
        return false;
      },
      budget);
  return found;
}

// Looks once and does not ask for visibility, unlike WaitForNewDialog, so it also finds a box that
// is created but not yet shown. QuorvelApp::Analyse relies on this and waits for the showing
// separately.
HWND NewDialogWindow(DWORD processId, const std::vector<HWND>& known) {
  for (HWND window : TopLevelWindowsOf(processId)) {
    if (ClassNameOf(window) == L"#32770" && std::find(known.begin(), known.end(), window) == known.end()) {
      return window;
    }
  }
  return nullptr;
}

// A window that is merely hidden still counts as open; its handle must be destroyed.
bool WaitUntilClosed(HWND window, milliseconds budget) {
  return WaitUntil([&] { return !IsWindow(window); }, budget);
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(std::max(length, 0)));
}

std::wstring TextOf(HWND window) {
  auto length = static_cast<size_t>(Send(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  auto copied = static_cast<size_t>(
      Send(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
  // The reported length may exceed the real text, and the text may change between the two
  // messages, so the smaller count wins. For 7 characters the buffer holds 8, and the cut drops
  // the terminating NUL.
  text.resize(std::min(copied, length));
  return text;
}

HWND ControlOf(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) throw std::runtime_error("the window has no control " + std::to_string(id));
  return control;
}

bool IsShown(HWND control) { return IsWindowVisible(control) != FALSE; }

bool IsEnabled(HWND control) { return IsWindowEnabled(control) != FALSE; }

HWND FocusOfThreadOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetFocus would see only the driver's own thread, so the focus is asked of the thread that owns
  // the window. Null means either that the query failed or that nothing there has the focus.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

int RowCount(HWND list) { return static_cast<int>(Send(list, CB_GETCOUNT, 0, 0)); }

int SelectedRow(HWND list) { return static_cast<int>(Send(list, CB_GETCURSEL, 0, 0)); }

std::wstring RowText(HWND list, int row) {
  // The length leaves out the NUL, hence the extra character in the buffer below; a row out of
  // range gives CB_ERR.
  LRESULT length = Send(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == CB_ERR) throw std::runtime_error("the list has no row " + std::to_string(row));
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = Send(list, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return text;
}

void ChooseRow(HWND list, int row) {
  Send(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  HWND parent = GetParent(list);
  // CB_SETCURSEL does not notify the parent, so the notification a user's choice would cause is
  // sent by hand. The low word is the control id and the high word the code: id 1008 with
  // CBN_SELCHANGE (1) gives 0x000103F0.
  Send(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void TypeText(HWND edit, std::wstring_view text) {
  // A string_view need not end in a NUL, which WM_SETTEXT requires.
  std::wstring terminated(text);
  Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void PostClick(HWND button) { Post(button, BM_CLICK, 0, 0); }

void PostKey(HWND target, UINT virtualKey) {
  UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  // The low word is the repeat count and the scan code starts at bit 16: Tab, scan code 15, gives
  // 0x000F0001. The release also sets bits 30 and 31 (was down, now going up), giving 0xC00F0001.
  Post(target, WM_KEYDOWN, virtualKey, 1 | (static_cast<LPARAM>(scanCode) << 16));
  // A key that closes its window (Escape, Enter) may have done so before its release is posted, on a
  // busy machine: a release that finds its window gone is no failure.
  const LPARAM up = 1 | (static_cast<LPARAM>(scanCode) << 16) | (3LL << 30);
  if (!PostMessageW(target, WM_KEYUP, virtualKey, up) && IsWindow(target)) {
    throw std::runtime_error("cannot post message " + std::to_string(WM_KEYUP));
  }
}

// Waits after each press until the focus has moved, so that the next Tab goes to the newly focused
// control. Gives false when the focus stays put for the step timeout or 40 presses do not reach
// the control.
bool TabTo(HWND dialog, HWND control) {
  for (int presses = 0; presses < 40; ++presses) {
    HWND focus = FocusOfThreadOf(dialog);
    if (focus == control) return true;
    PostKey(focus ? focus : dialog, VK_TAB);
    if (!WaitUntil([&] { return FocusOfThreadOf(dialog) != focus; })) return false;
  }
  return false;
}

void PostSystemCommand(HWND window, WPARAM command) { Post(window, WM_SYSCOMMAND, command, 0); }

// WM_NULL does nothing; its answer shows that the window's thread is handling messages again. Sent
// messages can overtake posted ones, so it does not prove that an earlier posted click has been
// handled.
void Sync(HWND window) { Send(window, WM_NULL, 0, 0); }

}  // namespace quorvel::e2e
