// The mission form as a user finds it and works it: the start state, the lists' rows, the rules that
// switch the dependent lists, and the floor's arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"

namespace quorvel::e2e {
namespace {

// Checks the form through its real controls: rows, text, enabled and shown state are read from the
// windows, and input goes in through the app helper or as posted keys. Each test makes its own
// QuorvelApp, so what one test selects or types is not the starting point of the next. Within a
// test the cases share one app and the form keeps its state between them, which the enable rules
// and the floor arrows depend on.
TEST(StartState, ListsFieldsAndFocusAreAsAtFirstStart) {
  QuorvelApp app;
  EXPECT_EQ(TextOf(app.main()), kMainCaption) << ToUtf8(TextOf(app.main()));

  struct ListAtStart {
    int id;
    int row;
    bool enabled;
  };
  // The four dependent lists start disabled but still hold a selection, for example row 55 in the
  // item list. The creation and hidden mode tests put these same rows back before each case, so a
  // changed start row has to be changed there too.
  for (ListAtStart list : std::vector<ListAtStart>{{id::kObjective, 0, true},
                                                   {id::kClient, 1, true},
                                                   {id::kTarget, 1, false},
                                                   {id::kItem, 55, false},
                                                   {id::kRewardType, 0, true},
                                                   {id::kRewardItem, 67, false},
                                                   {id::kRewardArea, 0, false},
                                                   {id::kDungeon, 0, true}}) {
    SCOPED_TRACE("list " + std::to_string(list.id));
    EXPECT_EQ(SelectedRow(app.control(list.id)), list.row);
    EXPECT_EQ(IsEnabled(app.control(list.id)), list.enabled);
    EXPECT_TRUE(IsShown(app.control(list.id)));
  }

  EXPECT_EQ(TextOf(app.control(id::kFloor)), L"3");
  for (int shown : {id::kFloor, id::kFloorSpin, id::kQuit, id::kCreateMail, id::kAnalyseMail}) {
    SCOPED_TRACE("control " + std::to_string(shown));
    EXPECT_TRUE(IsShown(app.control(shown)));
    EXPECT_TRUE(IsEnabled(app.control(shown)));
  }
  // These are the six controls that the hidden mode tests expect to appear after the unlock. Only
  // their visibility is checked here, not whether they are enabled.
  for (int hidden : {id::kMailTextLabel, id::kMailIdLabel, id::kMailText, id::kMailTextSpin,
                     id::kMailId, id::kMailIdSpin}) {
    SCOPED_TRACE("hidden control " + std::to_string(hidden));
    EXPECT_FALSE(IsShown(app.control(hidden)));
  }
  EXPECT_EQ(TextOf(app.control(id::kMailText)), L"");
  EXPECT_EQ(TextOf(app.control(id::kMailId)), L"");

  EXPECT_EQ(TextOf(app.control(id::kQuit)), L"終了");
  EXPECT_EQ(TextOf(app.control(id::kCreateMail)), L"メール作成");
  EXPECT_EQ(TextOf(app.control(id::kAnalyseMail)), L"メール解析");
  // The first tab stop, "終了", has the focus, so that Enter or Space at once ends the program.
  EXPECT_EQ(FocusOfThreadOf(app.main()), app.control(id::kQuit));
}

TEST(Lists, HoldEveryCatalogRowInCatalogOrder) {
  QuorvelApp app;
  struct Row {
    int list;
    int row;
    const wchar_t* text;
  };
  // Rows count from 0, so each count is one more than the last row named in the table below: 424
  // rows end at row 423, 240 at 239 and 98 at 97.
  struct Count {
    int list;
    int rows;
  };
  for (Count count : std::vector<Count>{{id::kObjective, 5},
                                        {id::kClient, 424},
                                        {id::kTarget, 424},
                                        {id::kItem, 240},
                                        {id::kRewardType, 5},
                                        {id::kRewardItem, 240},
                                        {id::kRewardArea, 4},
                                        {id::kDungeon, 98}}) {
    EXPECT_EQ(RowCount(app.control(count.list)), count.rows) << "list " << count.list;
  }
  // The first and last rows of each list, and rows that creation and the report name by number.
  for (Row row : std::vector<Row>{{id::kObjective, 0, L"私を助けて"},
                                  {id::kObjective, 2, L"○○○まで連れてって"},
                                  {id::kObjective, 4, L"アイテムを届けて"},
                                  {id::kClient, 0, L"■■■か"},
                                  {id::kClient, 300, L"ダーテング"},
                                  {id::kTarget, 423, L"レックウザ"},
                                  {id::kItem, 0, L"なし"},
                                  {id::kItem, 48, L"太陽のリボン"},
                                  {id::kRewardItem, 77, L"ピーピーマックス"},
                                  {id::kRewardItem, 239, L"Ｇマシン８"},
                                  {id::kRewardType, 0, L"ポケ"},
                                  {id::kRewardType, 4, L"ともだちエリア"},
                                  {id::kRewardArea, 1, L"あおぞら草原"},
                                  {id::kRewardArea, 3, L"岩石の洞窟"},
                                  {id::kDungeon, 0, L"ちいさなもり"},
                                  {id::kDungeon, 97, L"きゅうじょたいのま"}}) {
    // Other tests choose rows by number alone, so a row inserted or moved in a catalog would
    // change what they select. The texts pinned here show such a shift directly. The message reads
    // the row a second time only when the comparison fails.
    EXPECT_EQ(RowText(app.control(row.list), row.row), row.text)
        << "list " << row.list << " row " << row.row << ": " << ToUtf8(RowText(app.control(row.list), row.row));
  }
}

TEST(EnableRules, ObjectiveAndRewardTypeSwitchTheirDependentLists) {
  QuorvelApp app;
  // One choice in a list and the state it must leave in the two lists that depend on it. Objective
  // rows 1 and 2 enable the target, 3 and 4 the item, and 0 neither. Reward type rows 2 and 3
  // enable the reward item, 4 the reward area, and 0 and 1 neither.
  struct Rule {
    int chooser;
    int row;
    int first;
    bool firstEnabled;
    int second;
    bool secondEnabled;
  };
  // Rows in an order that turns every dependent list on and off again.
  for (Rule rule : std::vector<Rule>{{id::kObjective, 1, id::kTarget, true, id::kItem, false},
                                     {id::kObjective, 3, id::kTarget, false, id::kItem, true},
                                     {id::kObjective, 2, id::kTarget, true, id::kItem, false},
                                     {id::kObjective, 4, id::kTarget, false, id::kItem, true},
                                     {id::kObjective, 0, id::kTarget, false, id::kItem, false},
                                     {id::kRewardType, 2, id::kRewardItem, true, id::kRewardArea, false},
                                     {id::kRewardType, 4, id::kRewardItem, false, id::kRewardArea, true},
                                     {id::kRewardType, 3, id::kRewardItem, true, id::kRewardArea, false},
                                     {id::kRewardType, 1, id::kRewardItem, false, id::kRewardArea, false},
                                     {id::kRewardType, 4, id::kRewardItem, false, id::kRewardArea, true},
                                     {id::kRewardType, 0, id::kRewardItem, false, id::kRewardArea, false}}) {
    SCOPED_TRACE("list " + std::to_string(rule.chooser) + " row " + std::to_string(rule.row));
    app.Choose(rule.chooser, rule.row);
    EXPECT_EQ(IsEnabled(app.control(rule.first)), rule.firstEnabled);
    EXPECT_EQ(IsEnabled(app.control(rule.second)), rule.secondEnabled);
  }
}

// Row 300 differs from the start row 1, so a list that was reset when disabled would be noticed.
// The target is switched back on through objective 2 instead of 1, which shows that the selection
// also survives a change to another objective that uses it.
TEST(EnableRules, SwitchingAListOffKeepsItsSelection) {
  QuorvelApp app;
  app.Choose(id::kObjective, 1);
  app.Choose(id::kTarget, 300);
  app.Choose(id::kObjective, 0);
  EXPECT_FALSE(IsEnabled(app.control(id::kTarget)));
  EXPECT_EQ(SelectedRow(app.control(id::kTarget)), 300);
  app.Choose(id::kObjective, 2);
  EXPECT_TRUE(IsEnabled(app.control(id::kTarget)));
  EXPECT_EQ(SelectedRow(app.control(id::kTarget)), 300);
}

// The arrows move the floor within 2..99 only, from the typed text. Keys are posted, so each case
// ends on a value that only the right stops reach, and waits for it.
TEST(FloorArrows, StopAtTwoAndAtNinetyNine) {
  QuorvelApp app;
  HWND floor = app.control(id::kFloor);
  struct Presses {
    const wchar_t* typed;
    int ups;
    int downs;
    const wchar_t* expected;
  };
  // The order matters: the steps after this loop go on from the floor that the last case leaves at
  // its lower stop, so a new case belongs before that one.
  for (Presses presses : std::vector<Presses>{
           {L"97", 4, 3, L"96"},  // 98 99 99 99, then 98 97 96; without the stop it ends on 98
           {L"3", 0, 4, L"2"},    // 2 2 2 2
       }) {
    SCOPED_TRACE(ToUtf8(presses.typed));
    app.Type(id::kFloor, presses.typed);
    for (int i = 0; i < presses.ups; ++i) PostKey(floor, VK_UP);
    for (int i = 0; i < presses.downs; ++i) PostKey(floor, VK_DOWN);
    // The result of the wait is not checked, because the comparison that follows fails by itself
    // on a timeout and reports the text that the edit really holds.
    WaitUntil([&] { return TextOf(floor) == presses.expected; });
    EXPECT_EQ(TextOf(floor), presses.expected);
  }
  // Then three ups from the lower stop: 3 4 5 (without the stop, from -1: 0 1 2).
  for (int i = 0; i < 3; ++i) PostKey(floor, VK_UP);
  // This also settles the case before it. There the first of four downs already shows 2, so that
  // wait can end with three downs still queued. The ups are posted behind them and handled
  // afterwards, so 5 appears only if those downs stayed at 2.
  WaitUntil([&] { return TextOf(floor) == L"5"; });
  EXPECT_EQ(TextOf(floor), L"5");
}

}  // namespace
}  // namespace quorvel::e2e
