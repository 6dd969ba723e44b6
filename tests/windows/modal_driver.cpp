// The modal driver and its box helpers; see modal_driver.h.
#include "tests/windows/modal_driver.h"

#include <vector>

namespace quorvel::test {
namespace {
// Neither the hook nor the timer callback takes a user pointer, so both find the driver here. One
// driver per thread at a time: the constructor overwrites this and the destructor clears it.
thread_local ModalDriver* activeDriver = nullptr;

bool IsDialogWindow(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}
}  // namespace

ModalDriver::ModalDriver() {
  activeDriver = this;
  m_hook = SetWindowsHookExW(WH_CBT, &ModalDriver::CbtHook, nullptr, GetCurrentThreadId());
}

// A timer that is still pending after this finds no driver and only kills itself.
ModalDriver::~ModalDriver() {
  if (m_hook != nullptr) UnhookWindowsHookEx(m_hook);
  activeDriver = nullptr;
}

LRESULT CALLBACK ModalDriver::CbtHook(int code, WPARAM wParam, LPARAM lParam) {
  ModalDriver* self = activeDriver;
  if (self != nullptr) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    // The insert comes last, so only activated dialogs are recorded, and it succeeds once per live
    // window: a dialog activated again after a nested box closes gets no second step.
    if (code == HCBT_ACTIVATE && IsDialogWindow(window) && self->m_seen.insert(window).second) {
      self->m_arrived.push_back(window);
      // Not here: the window is still being activated. The modal loop runs the step next.
      SetTimer(nullptr, 0, 0, &ModalDriver::RunStep);
    } else if (code == HCBT_DESTROYWND) {
      self->m_seen.erase(window);  // handles are reused
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK ModalDriver::RunStep(HWND, UINT, UINT_PTR timer, DWORD) {
  // Thread timers repeat, so this one must go before the step, whose nested modal loop would
  // dispatch it again.
  KillTimer(nullptr, timer);
  ModalDriver* self = activeDriver;
  if (self == nullptr || self->m_arrived.empty()) return;
  const HWND window = self->m_arrived.front();
  self->m_arrived.pop_front();
  if (self->m_steps.empty()) {
    // A window nobody expected: close it so that the test fails instead of hanging.
    ++self->m_unexpected;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PostMessageW(window, WM_CLOSE, 0, 0);
    return;
  }
  // Taken off the queue before it runs, because this function is re-entered when a step opens a
  // box. With steps A and B queued, A's box must find B at the front while A is still running.
  Step step = std::move(self->m_steps.front());
  self->m_steps.pop_front();
  step(window);
}

std::wstring WindowText(HWND window) {
  std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return std::wstring(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

namespace {
BOOL CALLBACK InspectChild(HWND child, LPARAM param) {
  auto* seen = reinterpret_cast<BoxSeen*>(param);
  if (!IsWindowVisible(child)) return TRUE;
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (_wcsicmp(name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
      SendMessageW(child, STM_GETICON, 0, 0) != 0) {
    seen->hasIcon = true;
  }
  if (_wcsicmp(name, L"Button") == 0) seen->buttons.insert(GetDlgCtrlID(child));
  return TRUE;
}
}  // namespace

// The step keeps only the pointer, so seen must outlive it.
ModalDriver::Step AnswerBox(BoxSeen* seen, int button) {
  return [seen, button](HWND box) {
    seen->shown = true;
    seen->caption = WindowText(box);
    // A message box's text is its static control with the id 0xFFFF.
    seen->text = WindowText(GetDlgItem(box, 0xFFFF));
    EnumChildWindows(box, &InspectChild, reinterpret_cast<LPARAM>(seen));
    PostCommand(box, button);
  };
}

// Returns only when the handler has; if that opens a modal box, the box's step must be queued
// beforehand.
void Notify(HWND dialog, int controlId, WORD code) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(controlId, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

void ChooseRow(HWND dialog, int listId, int row) {
  SendDlgItemMessageW(dialog, listId, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  Notify(dialog, listId, CBN_SELCHANGE);
}

// Posted, so the caller returns before the dialog handles it.
void PostCommand(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace quorvel::test
