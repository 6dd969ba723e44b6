// Hidden mode end to end: the phrase typed into the password dialog unlocks the 文面 and ID fields,
// which creation then packs. The phrase is whatever the program was built with: the driver is told
// it (and a text that must not unlock) through QUORVEL_E2E_UNLOCK_PHRASE and
// QUORVEL_E2E_OTHER_PHRASE, so that the same cases run against a build with another digest.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"
#include "tests/support/start_mission.h"

namespace quorvel::e2e {
namespace {

std::wstring EnvironmentOr(const wchar_t* name, const wchar_t* fallback) {
  wchar_t value[256];
  DWORD length = GetEnvironmentVariableW(name, value, 256);
  return length > 0 && length < 256 ? std::wstring(value, length) : std::wstring(fallback);
}

std::wstring UnlockPhrase() { return EnvironmentOr(L"QUORVEL_E2E_UNLOCK_PHRASE", L"secret mail"); }
std::wstring OtherPhrase() { return EnvironmentOr(L"QUORVEL_E2E_OTHER_PHRASE", L"Secret mail"); }

constexpr int kHiddenControls[] = {id::kMailTextLabel, id::kMailIdLabel, id::kMailText,
                                   id::kMailTextSpin,  id::kMailId,      id::kMailIdSpin};
constexpr wchar_t kInvalidPassword[] = L"無効なパスワード。\n誤字脱字がないか確認してください。";

bool AnyHiddenControlShown(QuorvelApp& app) {
  for (int control : kHiddenControls) {
    if (IsShown(app.control(control))) return true;
  }
  return false;
}

void ExpectInvalidPasswordBox(const std::optional<DialogView>& box) {
  ASSERT_TRUE(box.has_value()) << "no box at all";
  EXPECT_EQ(box->caption, L"エラー") << ToUtf8(box->caption);
  EXPECT_EQ(box->text, kInvalidPassword) << ToUtf8(box->text);
  Answer(*box, IDOK);
}

// Types the phrase, checks the confirmation box and the six controls around it, and closes it.
void Unlock(QuorvelApp& app) {
  std::optional<DialogView> confirmation = app.Analyse(UnlockPhrase());
  ASSERT_TRUE(confirmation.has_value()) << "the phrase showed nothing";
  if (confirmation->text == kInvalidPassword) Answer(*confirmation, IDOK);
  ASSERT_NE(confirmation->text, kInvalidPassword) << "the phrase was decoded, not unlocked";
  EXPECT_EQ(confirmation->caption, kAppName) << ToUtf8(confirmation->caption);
  EXPECT_EQ(confirmation->buttonIds, std::vector<int>{IDOK});
  EXPECT_FALSE(confirmation->text.empty());
  EXPECT_LE(ToCodePage932(confirmation->text).size(), 31u) << ToUtf8(confirmation->text);
  EXPECT_FALSE(AnyHiddenControlShown(app)) << "the fields show only once the box is closed";
  Answer(*confirmation, IDOK);
  ASSERT_TRUE(app.ShowsNoDialog()) << "the unlock shows one box and nothing else";
  for (int control : kHiddenControls) {
    EXPECT_TRUE(IsShown(app.control(control))) << "control " << control;
  }
}

std::wstring CreateAndRead(QuorvelApp& app) {
  DialogView box = app.CreateMail();
  EXPECT_EQ(box.caption, kAppName) << ToUtf8(box.caption);
  Answer(box, IDOK);
  return box.text;
}

TEST(HiddenMode, TextsThatAreNotThePhraseAreDecoded) {
  QuorvelApp app;
  const std::wstring phrase = UnlockPhrase();
  for (const std::wstring& text : {OtherPhrase(), phrase + L" ", std::wstring(L"")}) {
    SCOPED_TRACE(ToUtf8(text));
    ExpectInvalidPasswordBox(app.Analyse(text));
    EXPECT_FALSE(AnyHiddenControlShown(app));
  }
}

TEST(HiddenMode, ThePhraseShowsTheFieldsOnceAndIsDecodedAfterwards) {
  QuorvelApp app;
  app.Choose(id::kObjective, 1);
  app.Choose(id::kTarget, 200);
  app.Type(id::kMailText, L"45");
  ASSERT_NO_FATAL_FAILURE(Unlock(app));
  // Nothing else changed, and the fields kept the text they held.
  EXPECT_EQ(SelectedRow(app.control(id::kObjective)), 1);
  EXPECT_EQ(SelectedRow(app.control(id::kTarget)), 200);
  EXPECT_TRUE(IsEnabled(app.control(id::kTarget)));
  EXPECT_EQ(TextOf(app.control(id::kMailText)), L"45");
  // While hidden mode is on, the phrase is a text like any other.
  ExpectInvalidPasswordBox(app.Analyse(UnlockPhrase()));
}

TEST(HiddenMode, CreationPacksTheMailTextAndIdFields) {
  struct Step {
    int control;
    int row;
    const wchar_t* text;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const wchar_t* password;
  };
  const wchar_t* const kStart = test::kStartPassword;
  const std::vector<Case> cases = {
      {"empty fields give 0", {}, kStart},
      {"everything at its largest",
       {{id::kObjective, 3, nullptr}, {id::kClient, 423, nullptr}, {id::kItem, 239, nullptr},
        {id::kRewardType, 2, nullptr}, {id::kRewardItem, 239, nullptr}, {id::kDungeon, 97, nullptr},
        {id::kFloor, -1, L"99"}, {id::kMailText, -1, L"255"}, {id::kMailId, -1, L"65535"}},
       L"１んひ６キ　０ムモＮＶミん　Ｄ０キん（"},
      {"a target and a friend area",
       {{id::kObjective, 1, nullptr}, {id::kClient, 423, nullptr}, {id::kTarget, 300, nullptr},
        {id::kRewardType, 4, nullptr}, {id::kRewardArea, 2, nullptr}, {id::kDungeon, 63, nullptr},
        {id::kFloor, -1, L"99"}, {id::kMailText, -1, L"255"}, {id::kMailId, -1, L"65535"}},
       L"すんひ６こ　０ＲちＴ）ミん　Ａ０セんん"},
      {"ID 70000 reaches the dungeon's bits", {{id::kMailId, -1, L"70000"}},
       L"０サＦ０け　０＃Ｘ１め００　＞０１ひ８"},
      {"ID 4464 with dungeon row 1", {{id::kMailId, -1, L"4464"}, {id::kDungeon, 1, nullptr}},
       L"０サＦ０け　０＃Ｘ１め００　＞０１ひ８"},
      {"文面 256 reaches the ID's bits", {{id::kMailText, -1, L"256"}},
       L"００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０"},
      {"ID 1", {{id::kMailId, -1, L"1"}}, L"００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０"},
  };
  QuorvelApp app;
  ASSERT_NO_FATAL_FAILURE(Unlock(app));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state at start, with empty hidden fields.
    for (auto [list, row] : std::vector<std::pair<int, int>>{{id::kObjective, 0}, {id::kClient, 1},
                                                            {id::kTarget, 1}, {id::kItem, 55},
                                                            {id::kRewardType, 0}, {id::kRewardItem, 67},
                                                            {id::kRewardArea, 0}, {id::kDungeon, 0}}) {
      app.Choose(list, row);
    }
    app.Type(id::kFloor, L"3");
    app.Type(id::kMailText, L"");
    app.Type(id::kMailId, L"");
    for (const Step& step : c.steps) {
      if (step.text) {
        app.Type(step.control, step.text);
      } else {
        app.Choose(step.control, step.row);
      }
    }
    std::wstring shown = CreateAndRead(app);
    EXPECT_EQ(shown, c.password) << ToUtf8(shown);
  }
}

// The ID arrows run from 0 to 65535 and never show a thousands separator; the 文面 arrows stop at
// 255. Each sequence ends on a value that only the right behaviour reaches.
TEST(HiddenMode, ArrowsOfTheHiddenFields) {
  QuorvelApp app;
  ASSERT_NO_FATAL_FAILURE(Unlock(app));
  struct Presses {
    int edit;
    const wchar_t* typed;
    int ups;
    int downs;
    const wchar_t* expected;
  };
  for (Presses presses : std::vector<Presses>{
           {id::kMailId, L"998", 4, 0, L"1002"},       // with a separator: "1,002"
           {id::kMailId, L"65533", 4, 3, L"65532"},    // stops at 65535; without the stop: 65534
           {id::kMailText, L"253", 4, 3, L"252"},      // stops at 255
       }) {
    SCOPED_TRACE(ToUtf8(presses.typed));
    HWND edit = app.control(presses.edit);
    app.Type(presses.edit, presses.typed);
    for (int i = 0; i < presses.ups; ++i) PostKey(edit, VK_UP);
    for (int i = 0; i < presses.downs; ++i) PostKey(edit, VK_DOWN);
    WaitUntil([&] { return TextOf(edit) == presses.expected; });
    EXPECT_EQ(TextOf(edit), presses.expected) << ToUtf8(TextOf(edit));
  }
}

}  // namespace
}  // namespace quorvel::e2e
