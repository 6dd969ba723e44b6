// Where the program's windows open: the main window centred on the screen's work area, the password
// dialog and the About box centred over the main window, each moved inside the work area where
// centring would put part of it outside. Read as a user sees it, by the windows' rectangles.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/windows.h"

namespace quorvel::e2e {
namespace {

constexpr WPARAM kAboutCommand = 16;

RECT RectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

std::string Describe(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

// Centred: the two centres at most half a pixel apart on each axis (an odd difference of widths
// has no exact centre).
void ExpectCentredOver(const RECT& window, const RECT& over) {
  SCOPED_TRACE(Describe(window) + " over " + Describe(over));
  EXPECT_LE(std::abs((window.left + window.right) - (over.left + over.right)), 1);
  EXPECT_LE(std::abs((window.top + window.bottom) - (over.top + over.bottom)), 1);
}

void ExpectInside(const RECT& window, const RECT& area) {
  SCOPED_TRACE(Describe(window) + " inside " + Describe(area));
  EXPECT_GE(window.left, area.left);
  EXPECT_GE(window.top, area.top);
  EXPECT_LE(window.right, area.right);
  EXPECT_LE(window.bottom, area.bottom);
}

// The password dialog (left open) or the About box, opened the way a user opens it.
HWND OpenPasswordDialog(QuorvelApp& app) { return app.OpenPasswordDialog(); }
HWND OpenAboutBox(QuorvelApp& app) {
  PostSystemCommand(app.main(), kAboutCommand);
  return app.NextDialog().window;
}

void Close(HWND dialog) {
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntilClosed(dialog));
}

TEST(Placement, TheMainWindowOpensCentredOnTheWorkArea) {
  QuorvelApp app;
  const RECT area = WorkAreaOf(app.main());
  ExpectCentredOver(RectOf(app.main()), area);
  ExpectInside(RectOf(app.main()), area);
}

TEST(Placement, ThePasswordDialogAndTheAboutBoxOpenCentredOverTheMainWindowWhereverItIs) {
  QuorvelApp app;
  const RECT area = WorkAreaOf(app.main());
  const RECT start = RectOf(app.main());
  const int width = start.right - start.left;
  const int height = start.bottom - start.top;
  struct Place {
    const char* name;
    int left, top;  // of the main window
  };
  // Where the main window has been dragged: where it opened, a corner of the work area, and half
  // way out over its right and bottom edges, where a centred dialog would stand out.
  const Place places[] = {
      {"where it opened", start.left, start.top},
      {"at the work area's top-left corner", area.left, area.top},
      {"half off the work area's bottom right", area.right - width / 2, area.bottom - height / 2},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    SetWindowPos(app.main(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(app.main());
    const RECT main = RectOf(app.main());
    ASSERT_EQ(main.left, place.left);
    const bool mainInside = main.right <= area.right && main.bottom <= area.bottom;
    for (HWND (*open)(QuorvelApp&) : {&OpenPasswordDialog, &OpenAboutBox}) {
      const HWND dialog = open(app);
      const RECT box = RectOf(dialog);
      SCOPED_TRACE(open == &OpenAboutBox ? "About box" : "password dialog");
      ExpectInside(box, area);
      if (mainInside) {
        ExpectCentredOver(box, main);
      } else {
        // Centred over the main window, it would stand out over the work area's right and bottom
        // edges: it is moved in until it touches them.
        EXPECT_EQ(box.right, area.right);
        EXPECT_EQ(box.bottom, area.bottom);
      }
      Close(dialog);
    }
  }
}

}  // namespace
}  // namespace quorvel::e2e
