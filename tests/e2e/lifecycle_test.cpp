// The main window's life as a user sees it: the About box from the system menu, and every way of
// ending the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"

namespace quorvel::e2e {
namespace {

constexpr WPARAM kAboutCommand = 16;  // the item that the program adds to the system menu
constexpr wchar_t kAboutCaption[] = L"quorvelのﾊﾞｰｼﾞｮﾝ情報";

std::vector<std::wstring> StaticTextsOf(HWND dialog) {
  std::vector<std::wstring> texts;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    // An icon static's text is the name of its icon resource, not a text that shows.
    if (ClassNameOf(child) == L"Static" && IsShown(child) && (style & SS_TYPEMASK) != SS_ICON) {
      std::wstring text = TextOf(child);
      if (!text.empty()) texts.push_back(text);
    }
  }
  return texts;
}

TEST(AboutBox, OpensFromTheSystemMenuAndClosesEveryWay) {
  struct Closing {
    const char* name;
    std::function<void(HWND about)> close;
  };
  const std::vector<Closing> ways = {
      {"OK", [](HWND about) { PostClick(ControlOf(about, IDOK)); }},
      {"Enter", [](HWND about) { PostKey(ControlOf(about, IDOK), VK_RETURN); }},
      {"Escape", [](HWND about) { PostKey(ControlOf(about, IDOK), VK_ESCAPE); }},
      {"close box", [](HWND about) { PostSystemCommand(about, SC_CLOSE); }},
  };
  QuorvelApp app;
  app.Choose(id::kObjective, 3);
  app.Type(id::kFloor, L"42");
  for (const Closing& way : ways) {
    SCOPED_TRACE(way.name);
    PostSystemCommand(app.main(), kAboutCommand);
    DialogView about = app.NextDialog();
    EXPECT_EQ(about.caption, kAboutCaption) << ToUtf8(about.caption);
    EXPECT_EQ(about.buttonIds, std::vector<int>{IDOK});
    EXPECT_TRUE(about.showsIcon);
    std::vector<std::wstring> texts = StaticTextsOf(about.window);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), L"quorvel Version 1.0") << ToUtf8(texts.front());
    EXPECT_FALSE(IsEnabled(app.main())) << "the About box is modal";

    way.close(about.window);
    ASSERT_TRUE(WaitUntilClosed(about.window));
    ASSERT_TRUE(app.ShowsNoDialog());
    EXPECT_TRUE(app.process().Running());
    EXPECT_EQ(SelectedRow(app.control(id::kObjective)), 3);
    EXPECT_TRUE(IsEnabled(app.control(id::kItem)));
    EXPECT_EQ(TextOf(app.control(id::kFloor)), L"42");
  }
}

// The system menu of another process cannot be read from outside, so the item is used as a user
// uses it: Alt+Space opens the menu on its first item, Up goes round to the last one, Enter chooses
// it. (Not the access key: Wine adds an "About Wine" item with the same key A ahead of it.)
TEST(AboutBox, IsTheLastItemOfTheSystemMenu) {
  QuorvelApp app;
  PostMessageW(app.main(), WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND window : TopLevelWindowsOf(app.process().id())) {
      if (IsWindowVisible(window) && ClassNameOf(window) == L"#32768") menu = window;
    }
    return menu != nullptr;
  })) << "the system menu did not open";
  PostKey(menu, VK_UP);
  PostKey(menu, VK_RETURN);
  DialogView about = app.NextDialog();
  EXPECT_EQ(about.caption, kAboutCaption) << ToUtf8(about.caption);
  Answer(about, IDOK);
  EXPECT_TRUE(app.ShowsNoDialog());
}

TEST(Ending, EveryWayOfClosingTheMainWindowEndsTheProgramWithStatus0) {
  struct Ending {
    const char* name;
    std::function<void(QuorvelApp&)> act;
  };
  const std::vector<Ending> ways = {
      {"終了 clicked", [](QuorvelApp& app) { app.Click(id::kQuit); }},
      {"Escape", [](QuorvelApp& app) { PostKey(FocusOfThreadOf(app.main()), VK_ESCAPE); }},
      {"Enter at start, with the focus on 終了",
       [](QuorvelApp& app) { PostKey(FocusOfThreadOf(app.main()), VK_RETURN); }},
      {"Enter in the floor edit",
       [](QuorvelApp& app) {
         ASSERT_TRUE(TabTo(app.main(), app.control(id::kFloor)));
         PostKey(app.control(id::kFloor), VK_RETURN);
       }},
      {"Enter on a closed list",
       [](QuorvelApp& app) {
         ASSERT_TRUE(TabTo(app.main(), app.control(id::kDungeon)));
         PostKey(app.control(id::kDungeon), VK_RETURN);
       }},
      {"close box", [](QuorvelApp& app) { PostSystemCommand(app.main(), SC_CLOSE); }},
  };
  for (const Ending& way : ways) {
    SCOPED_TRACE(way.name);
    QuorvelApp app;
    way.act(app);
    ASSERT_TRUE(app.process().WaitForExit()) << "the program is still running";
    // OK and Cancel are both the user's ending, never a failure.
    EXPECT_EQ(app.process().ExitCode(), 0u);
  }
}

}  // namespace
}  // namespace quorvel::e2e
