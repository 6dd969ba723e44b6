// The status line under the form end to end: whether the game takes the mission on the form, or the
// password just analysed, updated at once on every change a user makes. The exact sentences are the
// verdict module's own tests; here the line must show the right mark, name what the user chose in
// the words the lists show, and follow the form and the analysis in the right order.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"
#include "tests/support/start_mission.h"

namespace quorvel::e2e {
namespace {

constexpr wchar_t kTaken[] = L"判定：○";
constexpr wchar_t kRefused[] = L"判定：×";
constexpr wchar_t kMarkSpace[] = L"　";  // after the mark, on both kinds of line
constexpr wchar_t kAnalysed[] = L"解析したメール：";

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::wstring StatusOf(QuorvelApp& app) { return TextOf(app.control(id::kVerdict)); }

// The line shows the mark, and names `mentioned` (a row text as its list shows it) when given.
void ExpectStatus(QuorvelApp& app, const wchar_t* mark, const std::wstring& mentioned = {}) {
  std::wstring status = StatusOf(app);
  EXPECT_TRUE(StartsWith(status, mark)) << ToUtf8(status);
  EXPECT_EQ(status.find(kAnalysed), std::wstring::npos) << ToUtf8(status);
  if (!mentioned.empty()) {
    EXPECT_NE(status.find(mentioned), std::wstring::npos) << ToUtf8(status);
  }
}

TEST(Verdict, FollowsTheFormAtOnce) {
  QuorvelApp app;
  EXPECT_TRUE(IsShown(app.control(id::kVerdict)));
  ExpectStatus(app, kTaken);

  const std::wstring refusingDungeon = RowText(app.control(id::kDungeon), 24);
  app.Choose(id::kDungeon, 24);  // a dungeon that takes no missions
  ExpectStatus(app, kRefused, refusingDungeon);

  const std::wstring firstDungeon = RowText(app.control(id::kDungeon), 0);
  app.Choose(id::kDungeon, 0);
  ExpectStatus(app, kTaken);
  app.Type(id::kFloor, L"4");  // its last floor is the 3rd
  ExpectStatus(app, kRefused, firstDungeon);
  app.Type(id::kFloor, L"3");
  ExpectStatus(app, kTaken);

  app.Choose(id::kRewardType, 4);  // a friend area, on a mission of the lowest rank
  ExpectStatus(app, kRefused);
  app.Choose(id::kRewardType, 0);
  ExpectStatus(app, kTaken);

  const std::wstring refusedClient = RowText(app.control(id::kClient), 14);
  app.Choose(id::kClient, 14);  // a species that never asks for help
  ExpectStatus(app, kRefused, refusedClient);
  app.Choose(id::kClient, 1);
  ExpectStatus(app, kTaken);
}

TEST(Verdict, JudgesTheAnalysedPasswordUntilTheFormChanges) {
  QuorvelApp app;
  // The start password with one checksum symbol changed: still reported, but the game refuses it.
  std::optional<DialogView> report = app.Analyse(L"００Ｆ０け　０＃Ｘ１Ｕ００　＞０１００");
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->caption, L"解析結果") << ToUtf8(report->caption);
  Answer(*report, IDNO);
  std::wstring status = StatusOf(app);
  EXPECT_TRUE(StartsWith(status, std::wstring(kRefused) + kMarkSpace + kAnalysed)) << ToUtf8(status);

  // The unaltered password is taken.
  report = app.Analyse(std::wstring(test::kStartPassword));
  ASSERT_TRUE(report.has_value());
  Answer(*report, IDNO);
  status = StatusOf(app);
  EXPECT_TRUE(StartsWith(status, std::wstring(kTaken) + kMarkSpace + kAnalysed)) << ToUtf8(status);

  // A list change brings back the form's own verdict; an analysis that ends in the error box does
  // not judge anything.
  app.Choose(id::kDungeon, 24);
  ExpectStatus(app, kRefused);
  std::optional<DialogView> error = app.Analyse(L"not a password");
  ASSERT_TRUE(error.has_value());
  Answer(*error, IDOK);
  ExpectStatus(app, kRefused);
  app.Choose(id::kDungeon, 0);
  ExpectStatus(app, kTaken);
}

}  // namespace
}  // namespace quorvel::e2e
