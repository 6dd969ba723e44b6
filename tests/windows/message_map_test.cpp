// Message-map dispatch: derived entries before the base's, the first match wins, commands matched
// by id and notification code (code 1 is an accelerator only without a control handle, since
// CBN_SELCHANGE is 1 too), and Default() handing a message back to the system. No window is needed:
// the map is run on the object directly.
#include <gtest/gtest.h>

#include <string>

#include "ui/framework/dialog.h"

namespace {

class RecordingDialog : public CDialog {
 public:
  RecordingDialog() : CDialog(0) {}
  std::string log;
  bool passPaintOn = false;

 protected:
  void OnOK() override { log += "ok "; }
  void OnCancel() override { log += "cancel "; }
  void OnClicked() { log += "clicked "; }
  void OnClickedAgain() { log += "again "; }
  void OnSelchange() { log += "selchange "; }
  void OnMenuCommand() { log += "command "; }
  void OnPaint() {
    log += "paint ";
    if (passPaintOn) Default();
  }
  void OnSysCommand(UINT nID, LPARAM) { log += "sys" + std::to_string(nID) + " "; }
  HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(0x1234); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingDialog, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(1018, OnClicked)
  ON_BN_CLICKED(1018, OnClickedAgain)
  ON_CBN_SELCHANGE(1000, OnSelchange)
  ON_COMMAND(1005, OnMenuCommand)
END_MESSAGE_MAP()

// A class that maps nothing of its own: everything goes to the base's map.
class PlainDialog : public RecordingDialog {
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PlainDialog, RecordingDialog)
END_MESSAGE_MAP()

TEST(MessageMap, DispatchesByMessageIdAndCode) {
  // A control's notification carries the control's window; only its being non-zero matters here.
  const LPARAM kControl = 0x4242;
  struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool handled;
    const char* log;
  } cases[] = {
      {"click", WM_COMMAND, MAKEWPARAM(1018, BN_CLICKED), kControl, true, "clicked "},
      {"other notification of the button", WM_COMMAND, MAKEWPARAM(1018, BN_DOUBLECLICKED), kControl, false, ""},
      {"selection change", WM_COMMAND, MAKEWPARAM(1000, CBN_SELCHANGE), kControl, true, "selchange "},
      {"same code, other list", WM_COMMAND, MAKEWPARAM(1001, CBN_SELCHANGE), kControl, false, ""},
      {"list's other notification", WM_COMMAND, MAKEWPARAM(1000, CBN_DROPDOWN), kControl, false, ""},
      {"IDOK through the base map", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), kControl, true, "ok "},
      {"IDCANCEL through the base map", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), kControl, true, "cancel "},
      {"IDCANCEL from an accelerator", WM_COMMAND, MAKEWPARAM(IDCANCEL, 1), 0, true, "cancel "},
      {"menu command", WM_COMMAND, MAKEWPARAM(1005, 0), 0, true, "command "},
      {"accelerator command", WM_COMMAND, MAKEWPARAM(1005, 1), 0, true, "command "},
      // A list that shares the command's id reports its selection change with code 1 as well.
      {"selection change of a list with a command's id", WM_COMMAND, MAKEWPARAM(1005, CBN_SELCHANGE), kControl,
       false, ""},
      {"selection change of a list with IDCANCEL's id", WM_COMMAND, MAKEWPARAM(IDCANCEL, CBN_SELCHANGE), kControl,
       false, ""},
      {"system command", WM_SYSCOMMAND, 0x10, 0, true, "sys16 "},
      {"unmapped message", WM_TIMER, 0, 0, false, ""},
  };
  for (const auto& c : cases) {
    RecordingDialog dialog;
    LRESULT result = -1;
    EXPECT_EQ(dialog.OnWndMsg(c.message, c.wParam, c.lParam, &result), c.handled) << c.name;
    EXPECT_EQ(dialog.log, c.log) << c.name;
  }
}

TEST(MessageMap, ReturnsHandlerResultsAndHonoursDefault) {
  RecordingDialog dialog;
  LRESULT result = 0;
  ASSERT_TRUE(dialog.OnWndMsg(WM_QUERYDRAGICON, 0, 0, &result));
  EXPECT_EQ(result, 0x1234);

  EXPECT_TRUE(dialog.OnWndMsg(WM_PAINT, 0, 0, &result));
  dialog.passPaintOn = true;
  // The handler ran, but asked for the system's processing: reported as not handled.
  EXPECT_FALSE(dialog.OnWndMsg(WM_PAINT, 0, 0, &result));
  EXPECT_EQ(dialog.log, "paint paint ");
  // Default() of one message does not leak into the next.
  dialog.passPaintOn = false;
  EXPECT_TRUE(dialog.OnWndMsg(WM_PAINT, 0, 0, &result));
}

TEST(MessageMap, ChainsThroughClassesWithEmptyMaps) {
  PlainDialog dialog;
  LRESULT result = 0;
  EXPECT_TRUE(dialog.OnWndMsg(WM_COMMAND, MAKEWPARAM(1018, BN_CLICKED), 0, &result));
  EXPECT_TRUE(dialog.OnWndMsg(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, &result));
  EXPECT_EQ(dialog.log, "clicked cancel ");
}

}  // namespace
