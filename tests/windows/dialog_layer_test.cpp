// CDialog's failure paths, one table: a handler that throws, a template that does not exist, a data
// exchange that fails, the user-data slot at WM_NCDESTROY, and handler results that reach the
// sender through DWLP_MSGRESULT. A test dialog on the password dialog's template, driven from
// inside its modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/windows/modal_driver.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/dialog.h"
#include "ui/resources/resource.h"

namespace quorvel::test {
namespace {

constexpr UINT kThrowCommand = 0x7001;
constexpr UINT kAnswerMessage = WM_APP + 1;
constexpr LRESULT kAnswer = 1234;

class ProbeDialog : public CDialog {
 public:
  explicit ProbeDialog(UINT templateId) : CDialog(templateId) {}
  bool bindMissingControl = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    if (bindMissingControl) DDX_Control(pDX, 4242, m_missing);
  }
  void OnThrow() { throw std::runtime_error("probe handler failed"); }

  DECLARE_MESSAGE_MAP()

 private:
  CWnd m_missing;
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_COMMAND(kThrowCommand, OnThrow)
  {kAnswerMessage, 0, 0, false, [](CWnd*, WPARAM, LPARAM) -> LRESULT { return kAnswer; }},
END_MESSAGE_MAP()

// What the program wrote to the debugger's output while it lived. OutputDebugString raises an
// exception that a debugger catches (DBG_PRINTEXCEPTION_WIDE_C first on newer Windows, then
// DBG_PRINTEXCEPTION_C); a vectored handler sees it before the system's own handler swallows it.
class DebugOutput {
 public:
  DebugOutput() {
    s_text.clear();
    m_handler = AddVectoredExceptionHandler(1, &DebugOutput::Handler);
  }
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;
  ~DebugOutput() { RemoveVectoredExceptionHandler(m_handler); }
  static std::string Text() { return s_text; }

 private:
  static LONG CALLBACK Handler(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2) {
      s_text += reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    }
    return EXCEPTION_CONTINUE_SEARCH;
  }
  static inline std::string s_text;
  void* m_handler;
};

// The DWLP_USER slot of each dialog window as it stands once its WM_NCDESTROY has been handled.
class SlotAtDestroy {
 public:
  SlotAtDestroy() { m_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, &SlotAtDestroy::Hook, nullptr, GetCurrentThreadId()); }
  SlotAtDestroy(const SlotAtDestroy&) = delete;
  SlotAtDestroy& operator=(const SlotAtDestroy&) = delete;
  ~SlotAtDestroy() { UnhookWindowsHookEx(m_hook); }
  static LONG_PTR Last() { return s_last; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_NCDESTROY) s_last = GetWindowLongPtrW(message->hwnd, DWLP_USER);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline LONG_PTR s_last = -1;
  HHOOK m_hook;
};

TEST(DialogLayer, FailurePaths) {
  struct Case {
    const char* name;
    UINT templateId;
    bool bindMissingControl;
    // Acts on the running dialog, which is then cancelled unless it ended meanwhile.
    std::function<void(HWND)> act;
    INT_PTR result;
    std::string reported;  // a part of the debug output, or empty for none
  };
  bool stayedOpen = false;
  LRESULT answer = 0;
  LONG_PTR answerSlot = 0;
  const Case cases[] = {
      {"a handler that throws ends the dialog with -1 and says why", IDD_PASSWORD_DIALOG, false,
       [](HWND dialog) { SendMessageW(dialog, WM_COMMAND, kThrowCommand, 0); },
       -1, "probe handler failed"},
      {"a template that does not exist", 9999, false, nullptr, -1, ""},
      {"OK with a failing exchange keeps the dialog open", IDD_PASSWORD_DIALOG, true,
       [&](HWND dialog) {
         SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         stayedOpen = IsWindow(dialog) != FALSE;
       },
       IDCANCEL, ""},
      {"a handler's result reaches the sender through DWLP_MSGRESULT", IDD_PASSWORD_DIALOG, false,
       [&](HWND dialog) {
         answer = SendMessageW(dialog, kAnswerMessage, 0, 0);
         answerSlot = GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
       },
       IDCANCEL, ""},
  };
  for (const Case& c : cases) {
    ModalDriver driver;
    DebugOutput output;
    SlotAtDestroy slot;
    ProbeDialog dialog(c.templateId);
    dialog.bindMissingControl = c.bindMissingControl;
    if (c.act) {
      driver.Then([&](HWND window) {
        c.act(window);
        // Every case but the one that ends the dialog itself (-1) cancels it. Not by whether the
        // window is visible: the step can run before the modal loop first shows a dialog whose
        // template is not visible (the dialog manager activates it, by focusing a control, while it
        // is still hidden), and such a dialog would then wait for ever.
        if (c.result != -1) PostCommand(window, IDCANCEL);
      });
    }
    EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
    if (c.reported.empty()) {
      EXPECT_EQ(DebugOutput::Text(), "") << c.name;
    } else {
      EXPECT_NE(DebugOutput::Text().find(c.reported), std::string::npos) << c.name << ": " << DebugOutput::Text();
    }
    EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name;
    if (c.act) {
      EXPECT_EQ(SlotAtDestroy::Last(), 0) << c.name << ": the slot still points at the object";
    }
    EXPECT_EQ(driver.Pending(), 0u) << c.name;
    EXPECT_EQ(driver.Unexpected(), 0) << c.name;
  }
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(answer, kAnswer);
  EXPECT_EQ(answerSlot, kAnswer);
}

}  // namespace
}  // namespace quorvel::test
