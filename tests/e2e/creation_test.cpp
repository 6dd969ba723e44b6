// "メール作成" end to end: the form set through its lists and the floor edit as a user sets it, the
// button clicked, and the box that shows the password read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"
#include "tests/support/start_mission.h"

namespace quorvel::e2e {
namespace {

constexpr std::array kLists = {id::kObjective,  id::kClient,     id::kTarget,     id::kItem,
                               id::kRewardType, id::kRewardItem, id::kRewardArea, id::kDungeon};

// A user's step on the form: a row chosen in a list, or a text typed into an edit.
struct Step {
  int control;
  int row = -1;
  const wchar_t* text = nullptr;
};
Step Pick(int list, int row) { return {list, row, nullptr}; }
Step Typed(int edit, const wchar_t* text) { return {edit, -1, text}; }

void Apply(QuorvelApp& app, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.text) {
      app.Type(step.control, step.text);
    } else {
      app.Choose(step.control, step.row);
    }
  }
}

// Back to the state at start, through the lists and the floor edit.
void ResetForm(QuorvelApp& app) {
  Apply(app, {Pick(id::kObjective, 0), Pick(id::kClient, 1), Pick(id::kTarget, 1), Pick(id::kItem, 55),
              Pick(id::kRewardType, 0), Pick(id::kRewardItem, 67), Pick(id::kRewardArea, 0),
              Pick(id::kDungeon, 0), Typed(id::kFloor, L"3")});
}

std::vector<int> Selections(QuorvelApp& app) {
  std::vector<int> rows;
  for (int list : kLists) rows.push_back(SelectedRow(app.control(list)));
  return rows;
}

std::vector<bool> Enables(QuorvelApp& app) {
  std::vector<bool> enabled;
  for (int list : kLists) enabled.push_back(IsEnabled(app.control(list)));
  return enabled;
}

// Clicks "メール作成", checks that the box is the password box, closes it and returns its text. The
// command changes no selection and no enable state.
std::wstring CreateAndRead(QuorvelApp& app) {
  std::vector<int> rowsBefore = Selections(app);
  std::vector<bool> enablesBefore = Enables(app);
  DialogView box = app.CreateMail();
  EXPECT_EQ(box.caption, kAppName) << ToUtf8(box.caption);
  EXPECT_EQ(box.buttonIds, std::vector<int>{IDOK});
  EXPECT_FALSE(box.showsIcon);
  EXPECT_FALSE(IsEnabled(app.main())) << "the box is modal to the main window";
  Answer(box, IDOK);
  EXPECT_EQ(Selections(app), rowsBefore);
  EXPECT_EQ(Enables(app), enablesBefore);
  return box.text;
}

using test::kStartPassword;
constexpr wchar_t kFloorZeroPassword[] = L"００Ｆ０け　０＃Ｘ１め００　００１００";
constexpr wchar_t kFloorTwelvePassword[] = L"００Ｆ０け　０＃Ｘ１モ００　ひ０１００";

struct CreationCase {
  const char* name;
  std::vector<Step> steps;  // from the state at start
  const wchar_t* password;
};

TEST(CreateMail, ShowsThePasswordOfTheMissionOnTheForm) {
  const std::vector<CreationCase> cases = {
      {"state at start", {}, kStartPassword},
      {"pressed again on an unchanged form", {}, kStartPassword},
      {"target and item rows that objective 0 ignores",
       {Pick(id::kObjective, 1), Pick(id::kTarget, 300), Pick(id::kObjective, 3), Pick(id::kItem, 5),
        Pick(id::kObjective, 0)},
       kStartPassword},
      {"objective 1 carries the target", {Pick(id::kObjective, 1), Pick(id::kTarget, 300)},
       L"００Ｆ０こ　０ＲＸＴヲ００　＞０１００"},
      {"objective 3 carries the item, not the target",
       {Pick(id::kObjective, 1), Pick(id::kTarget, 300), Pick(id::kObjective, 3), Pick(id::kItem, 5)},
       L"００Ｆ０「　０むＸ１ら００　＞００００"},
      {"reward type 2 carries the reward item", {Pick(id::kRewardType, 2), Pick(id::kRewardItem, 67)},
       L"００Ｆ０け　０＃コ１Ｚ００　＞０エ００"},
      {"reward type 1 ignores the reward item",
       {Pick(id::kRewardType, 2), Pick(id::kRewardItem, 100), Pick(id::kRewardType, 1)},
       L"００Ｆ０け　０＃Ｘ１タ００　＞０９００"},
      {"reward type 4 carries the friend area", {Pick(id::kRewardType, 4), Pick(id::kRewardArea, 0)},
       L"「０Ｆ０け　０！ち１Ａ００　＞０セ００"},
      {"hidden fields are not read while hidden mode is off",
       {Typed(id::kMailText, L"45"), Typed(id::kMailId, L"123")}, kStartPassword},
      {"floor of letters", {Typed(id::kFloor, L"abc")}, kFloorZeroPassword},
      {"empty floor", {Typed(id::kFloor, L"")}, kFloorZeroPassword},
      {"floor 12", {Typed(id::kFloor, L"12")}, kFloorTwelvePassword},
      {"floor of a space, 12 and letters", {Typed(id::kFloor, L" 12abc")}, kFloorTwelvePassword},
      {"floor -5", {Typed(id::kFloor, L"-5")}, L"００Ｆんけ　０＃Ｘ１Ｒ００　ぬ０１００"},
      {"floor 200", {Typed(id::kFloor, L"200")}, L"００Ｆ＄け　０！Ｘ１Ｄ００　け０１００"},
      {"full-width digits are not a number", {Typed(id::kFloor, L"１２")}, kFloorZeroPassword},
  };
  QuorvelApp app;
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetForm(app);
    Apply(app, c.steps);
    std::wstring shown = CreateAndRead(app);
    EXPECT_EQ(shown, c.password) << ToUtf8(shown);
  }
}

// Another program can set a list with CB_SETCURSEL alone, which sends the form no notice: the
// password, and the lists that the new row switches, still follow the rows the lists show.
TEST(CreateMail, FollowsListsSetWithoutANotice) {
  struct SilentCase {
    const char* name;
    std::vector<std::pair<int, int>> rows;  // list, row, in this order
    const wchar_t* password;
    std::vector<int> enabledAfter;
  };
  const std::vector<SilentCase> cases = {
      {"objective 1 and target 300", {{id::kObjective, 1}, {id::kTarget, 300}},
       L"００Ｆ０こ　０ＲＸＴヲ００　＞０１００", {id::kTarget}},
      {"objective 3 and item 5", {{id::kObjective, 1}, {id::kTarget, 300}, {id::kObjective, 3}, {id::kItem, 5}},
       L"００Ｆ０「　０むＸ１ら００　＞００００", {id::kItem}},
      {"reward type 4 and the friend area", {{id::kRewardType, 4}, {id::kRewardArea, 0}},
       L"「０Ｆ０け　０！ち１Ａ００　＞０セ００", {id::kRewardArea}},
  };
  QuorvelApp app;
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetForm(app);
    for (const auto& [list, row] : c.rows) {
      SendMessageW(app.control(list), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    for (int list : {id::kTarget, id::kItem, id::kRewardItem, id::kRewardArea}) {
      const bool expected = std::find(c.enabledAfter.begin(), c.enabledAfter.end(), list) != c.enabledAfter.end();
      EXPECT_EQ(IsEnabled(app.control(list)), expected) << list;
    }
    std::wstring shown = CreateAndRead(app);
    EXPECT_EQ(shown, c.password) << ToUtf8(shown);
  }
}

// The floor is read from at most 19 bytes of its text, whatever its length: what lies beyond them
// never counts, and a text of any length gives a password.
TEST(CreateMail, ReadsTheFloorFromItsFirstNineteenBytesOnly) {
  struct SameAs {
    const char* name;
    std::wstring typed;
    std::wstring reference;  // a floor text that must give the same password
  };
  const std::vector<SameAs> cases = {
      {"the digit is the 19th byte", std::wstring(18, L' ') + L"5", L"5"},
      {"the digit is the 20th byte", std::wstring(19, L' ') + L"5", L""},
      {"a number cut by the 19th byte", std::wstring(18, L' ') + L"12", L"1"},
      {"a double-byte character stops the number", L"7あ8", L"7"},
      {"a 100,000-character text", L"9" + std::wstring(99999, L'x'), L"9"},
  };
  QuorvelApp app;
  for (const SameAs& c : cases) {
    SCOPED_TRACE(c.name);
    app.Type(id::kFloor, c.reference);
    std::wstring expected = CreateAndRead(app);
    app.Type(id::kFloor, c.typed);
    EXPECT_EQ(CreateAndRead(app), expected);
  }
  // Digits that do not fit 32 bits still give a password of 19 characters.
  app.Type(id::kFloor, std::wstring(5000, L'9'));
  EXPECT_EQ(CreateAndRead(app).size(), 19u);
}

}  // namespace
}  // namespace quorvel::e2e
