// The create and analysis steps: a form's password, what the game reads and its verdict; the unlock,
// the decoder's reasons, the report and which verdict the status line shows.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codec/mail_codec.h"
#include "form/mail_analysis.h"
#include "form/mail_creation.h"
#include "hidden/unlock.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/start_mission.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

const std::string kStart = Sjis(test::kStartPasswordUtf8);

TEST(AnalyseMail, APasswordGivesItsReportAndItsOwnVerdict) {
  for (bool hidden : {false, true}) {
    const MailAnalysis a = AnalyseMail(hidden, {kStart, true}, true);
    ASSERT_EQ(a.outcome, AnalysisOutcome::kReport);
    EXPECT_EQ(a.report, Sjis(test::kStartReportUtf8));
    EXPECT_TRUE(a.verdictOfPassword);
    EXPECT_EQ(a.verdict.rfind(Sjis(u8"判定：○　解析したメール："), 0), 0u) << a.verdict;
    EXPECT_EQ(a.hiddenModeAfter, hidden);
    EXPECT_EQ(a.refusal.kind, DecodeRefusal::Kind::kNone);
    EXPECT_TRUE(a.missionVerdict.Accepted());
  }
}

TEST(AnalyseMission, GivesTheVerdictWithoutTheTexts) {
  // ピカチュウ's mission on floor 4 of a dungeon of 3 floors.
  MailFormState form;
  form.m_nClient = 25;
  form.m_nFloor = 4;
  const MailCreation created = CreateMail(form);
  const MissionAnalysis a = AnalyseMission(false, {created.password.View(), true}, false);
  ASSERT_EQ(a.outcome, AnalysisOutcome::kReport);
  EXPECT_EQ(a.missionVerdict.refusal, Refusal::FloorBeyondLast);
  const MailAnalysis withTexts = AnalyseMail(false, {created.password.View(), true}, false);
  EXPECT_EQ(withTexts.missionVerdict.refusal, Refusal::FloorBeyondLast);
  EXPECT_EQ(withTexts.verdict.rfind(Sjis(u8"判定：×"), 0), 0u);
}

TEST(CreateMail, ThePasswordWhatTheGameReadsAndTheVerdict) {
  const MailCreation start = CreateMail(MailFormState{});
  EXPECT_EQ(start.password.View(), kStart);
  EXPECT_TRUE(start.verdict.Accepted());
  EXPECT_EQ(CreationStatusLine(start).rfind(Sjis(u8"判定：○"), 0), 0u);

  // ID 70000 is beyond its 16 bits: the game reads ID 4464 and the next dungeon, でんじはのどうくつ.
  MailFormState spilled;
  spilled.m_bHiddenMode = 1;
  spilled.m_nMailId = 70000;
  const MailCreation c = CreateMail(spilled);
  EXPECT_EQ(c.record.mailId, 70000);
  EXPECT_EQ(c.read.mailId, 4464);
  EXPECT_EQ(c.read.dungeon, 1);
  EXPECT_TRUE(c.verdict.DoesNotFit(TypedNumber::MailId));
  EXPECT_FALSE(c.verdict.DoesNotFit(TypedNumber::Floor));

  MailFormState floorZero;
  floorZero.m_nFloor = 0;
  const MailCreation zero = CreateMail(floorZero);
  EXPECT_TRUE(zero.verdict.Accepted());
  EXPECT_EQ(zero.verdict.note, Note::FloorZero);
  EXPECT_EQ(zero.verdict.unfitNumbers, 0);
}

// A typed number too wide for its bits changes what the game reads of it and of the field its bits
// spill into, named in the record's order; nothing else reads otherwise.
TEST(CreateMail, FieldsReadOtherwiseAreTheSpilledOnesInTheRecordsOrder) {
  struct Spill {
    const char* what;
    void (*change)(MailFormState&);
    std::vector<FormField> fields;
  };
  using F = FormField;
  const Spill cases[] = {
      {"start", [](MailFormState&) {}, {}},
      {"every number at its widest",
       [](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nFloor = 127, f.m_nMailText = 255, f.m_nMailId = 65535; },
       {}},
      {"mail text 256", [](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nMailText = 256; }, {F::kMailText, F::kMailId}},
      {"ID 70000", [](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nMailId = 70000; }, {F::kMailId, F::kDungeon}},
      {"floor 200", [](MailFormState& f) { f.m_nFloor = 200; }, {F::kFloor}},
      {"floor 200 and ID -1",
       [](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nFloor = 200, f.m_nMailId = -1; },
       {F::kMailId, F::kDungeon, F::kFloor}},
  };
  for (const Spill& c : cases) {
    MailFormState form;
    c.change(form);
    EXPECT_EQ(FieldsReadOtherwise(CreateMail(form)), c.fields) << c.what;
  }
}

TEST(AnalyseMail, TheReportNamesRowsAsTheCallerShowsThem) {
  const ReportRowSource rows = [](const MailFields&) {
    return ReportRowTexts{"objective", "client", "target", "item", "reward", "dungeon"};
  };
  const MailAnalysis a = AnalyseMail(false, {kStart, true}, false, rows);
  EXPECT_NE(a.report.find(Sjis(u8"依頼主：client\n")), std::string::npos) << a.report;
  EXPECT_NE(a.report.find(Sjis(u8"ダンジョン：dungeon\n")), std::string::npos) << a.report;
}

TEST(AnalyseMail, TheReportsRowsAreWhatItsTextShowsALineEach) {
  // The start password's report, written out by hand.
  const char8_t* const expected[][2] = {
      {u8"目的", u8"私を助けて"},        {u8"特殊任務フラグ", u8"0"}, {u8"依頼主", u8"フシギダネ"},
      {u8"救助対象", u8"フシギダネ"},    {u8"依頼アイテム", u8"太陽のリボン"}, {u8"支払方法", u8"ポケ"},
      {u8"報酬アイテム", u8"太陽のリボン"}, {u8"報酬エリア", u8"（なし）"}, {u8"文面", u8"0"},
      {u8"ID", u8"0"},                  {u8"ダンジョン", u8"ちいさなもり"}, {u8"フロア", u8"3"},
      {u8"チェックサム", u8"172"},
  };
  const MailAnalysis a = AnalyseMail(false, {kStart, true}, false);
  const MailAnalysis utf8 = AnalyseMailUtf8(false, {kStart, true}, false);
  ASSERT_EQ(a.outcome, AnalysisOutcome::kReport);
  EXPECT_EQ(a.echo, kStart);
  EXPECT_EQ(utf8.echo, Utf8FromShiftJis(kStart));
  std::string lines = a.echo + "\n";
  for (std::size_t row = 0; row < kReportRows; ++row) {
    EXPECT_EQ(a.rows[row].label, Sjis(expected[row][0]));
    EXPECT_EQ(a.rows[row].value, Sjis(expected[row][1]));
    EXPECT_EQ(utf8.rows[row].label, Utf8(expected[row][0]));
    EXPECT_EQ(utf8.rows[row].value, Utf8(expected[row][1]));
    lines += a.rows[row].label + Sjis(u8"：") + a.rows[row].value + "\n";
  }
  EXPECT_EQ(lines, a.report);  // the text is a formatter over the rows
  // The rows name the catalog rows as the caller shows them, as the text does.
  const MailAnalysis named = AnalyseMail(false, {kStart, true}, false, [](const MailFields&) {
    return ReportRowTexts{"objective", "client", "target", "item", "reward", "dungeon"};
  });
  EXPECT_EQ(named.rows[2].value, "client");
  EXPECT_EQ(named.rows[10].value, "dungeon");
}

// The UTF-8 texts are the Shift-JIS ones' characters, for passwords of every field's extremes and
// random ones, the start password typed in other forms among them.
TEST(AnalyseMail, Utf8TextsAreTheShiftJisTextsConverted) {
  std::mt19937 random(17);
  std::vector<std::string> passwords = {kStart, Sjis(u8"00F0け 0#X1T00 >0100"),
                                        Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（")};
  for (int i = 0; i < 300; ++i) {
    MailSymbols symbols;
    for (uint8_t& s : symbols) s = static_cast<uint8_t>(random() & 0x7F);
    passwords.push_back(RenderPassword(symbols));
  }
  int reports = 0;
  for (const std::string& password : passwords) {
    const MailAnalysis shiftJis = AnalyseMail(false, {password, true}, false);
    const MailAnalysis utf8 = AnalyseMailUtf8(false, {password, true}, false);
    ASSERT_EQ(utf8.outcome, shiftJis.outcome);
    EXPECT_EQ(utf8.report, Utf8FromShiftJis(shiftJis.report));
    for (std::size_t row = 0; row < kReportRows; ++row) {
      EXPECT_EQ(utf8.rows[row].label, Utf8FromShiftJis(shiftJis.rows[row].label));
      EXPECT_EQ(utf8.rows[row].value, Utf8FromShiftJis(shiftJis.rows[row].value));
    }
    EXPECT_EQ(utf8.verdict, Utf8FromShiftJis(shiftJis.verdict));
    reports += shiftJis.outcome == AnalysisOutcome::kReport;
  }
  EXPECT_GT(reports, 10);  // the random symbols must reach the report, not only the refusals
}

// The decoder's own reason: the first check that failed, with what it found.
TEST(AnalyseMail, ATextThatIsNoPasswordSaysWhyAndLeavesTheFormsVerdict) {
  using Kind = DecodeRefusal::Kind;
  struct Case {
    std::string text;
    Kind kind;
    int32_t symbols;
    const char* field;
    int32_t value;
  };
  const Case cases[] = {
      {"", Kind::kTooFewSymbols, 0, nullptr, 0},
      {kStart.substr(0, kStart.size() - 2), Kind::kTooFewSymbols, 16, nullptr, 0},
      {kStart + "0", Kind::kTooManySymbols, 18, nullptr, 0},
      {kStart + kStart, Kind::kTooManySymbols, 20, nullptr, 0},  // the scan stops counting at 20
  };
  for (const Case& c : cases) {
    const MailAnalysis a = AnalyseMail(false, {c.text, true}, true);
    EXPECT_EQ(a.outcome, AnalysisOutcome::kInvalid) << c.text;
    EXPECT_FALSE(a.decoded);
    EXPECT_FALSE(a.verdictOfPassword);
    EXPECT_TRUE(a.report.empty());
    EXPECT_EQ(a.refusal.kind, c.kind) << c.text;
    EXPECT_EQ(a.refusal.symbols, c.symbols) << c.text;
  }
}

TEST(AnalyseMail, AFieldBeyondItsRowsIsNamedWithItsValue) {
  // "ん" is symbol 127 in every place: all 17 give every field its highest value, and the objective
  // (3 bits, 7) is the first check, beyond 0..4.
  std::string text;
  for (int i = 0; i < 17; ++i) text += Sjis(u8"ん");
  const MailAnalysis a = AnalyseMail(false, {text, true}, false);
  ASSERT_EQ(a.outcome, AnalysisOutcome::kInvalid);
  EXPECT_EQ(a.refusal.kind, DecodeRefusal::Kind::kOutOfRange);
  EXPECT_STREQ(a.refusal.field, "objective");
  EXPECT_EQ(a.refusal.value, 7);
  EXPECT_EQ(a.refusal.highest, 4);
}

TEST(AnalyseMail, TheUnlockTakesOnlyAnExactPhraseOfferedOutsideHiddenMode) {
  // The unlock is decided by the configured digest; built with another, the phrase below is none.
  if (!IsUnlockPhrase("secret mail", UnlockDigest)) GTEST_SKIP() << "built with another unlock digest";
  const MailAnalysis unlocked = AnalyseMail(false, {"secret mail", true}, true);
  EXPECT_EQ(unlocked.outcome, AnalysisOutcome::kUnlocked);
  EXPECT_TRUE(unlocked.hiddenModeAfter);
  EXPECT_FALSE(unlocked.verdictOfPassword);
  struct Case {
    bool hidden, exact, offer;
  };
  for (Case c : {Case{true, true, true}, Case{false, false, true}, Case{false, true, false}}) {
    const MailAnalysis a = AnalyseMail(c.hidden, {"secret mail", c.exact}, c.offer);
    EXPECT_EQ(a.outcome, AnalysisOutcome::kInvalid) << c.hidden << c.exact << c.offer;
    EXPECT_EQ(a.hiddenModeAfter, c.hidden);
  }
}

}  // namespace
}  // namespace quorvel
