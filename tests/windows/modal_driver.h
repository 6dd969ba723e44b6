// Drives modal dialogs and message boxes from inside their own modal loops, on the test's thread.
//
// A thread-local CBT hook sees every dialog window (class "#32770", message boxes included) when it
// is activated, and hands each new one to the next queued step through a thread timer, which the
// dialog manager's modal loop dispatches. A step reads the window and answers it, possibly opening
// further boxes whose steps then run nested inside it; the way Wine's user32 tests answer their
// own dialogs.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <set>
#include <string>

namespace quorvel::test {

class ModalDriver {
 public:
  using Step = std::function<void(HWND window)>;

  ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;
  ~ModalDriver();

  // The next dialog window that opens gets this step.
  void Then(Step step) { m_steps.push_back(std::move(step)); }
  // Steps still waiting for their window.
  std::size_t Pending() const { return m_steps.size(); }
  // Windows that opened with no step queued for them (they were closed at once).
  int Unexpected() const { return m_unexpected; }

 private:
  static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD);

  HHOOK m_hook = nullptr;
  std::deque<Step> m_steps;
  std::deque<HWND> m_arrived;   // new windows whose step has not run yet
  std::set<HWND> m_seen;        // live windows already handed to a step
  int m_unexpected = 0;
};

// What a message box showed.
struct BoxSeen {
  bool shown = false;
  std::wstring caption;
  std::wstring text;
  bool hasIcon = false;
  std::set<int> buttons;  // the ids of its visible push buttons
};

// A step that records a message box into seen and answers it with the button id.
ModalDriver::Step AnswerBox(BoxSeen* seen, int button);

std::wstring WindowText(HWND window);
// Sends a control's notification to its dialog, as a user's click or choice does.
void Notify(HWND dialog, int controlId, WORD code);
// Selects a list row and tells the dialog, as choosing the row with the mouse does (CB_SETCURSEL
// alone sends no CBN_SELCHANGE).
void ChooseRow(HWND dialog, int listId, int row);
// Ends a dialog through its command, as the dialog manager does for Enter or Escape.
void PostCommand(HWND dialog, int id);

}  // namespace quorvel::test
