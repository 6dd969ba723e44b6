// The repair step on a table of mistakes of every kind, on passwords that need none, and on texts
// too far from any password.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "repair/password_repair.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/start_mission.h"

namespace quorvel {
namespace {

// Missions that the game takes, made by the form.
constexpr char8_t kRescue[] = u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞";
constexpr char8_t kItemReward[] = u8"００００け　０！ウ４Ｋ１０　Ｆ０エ０）";
constexpr char8_t kEscort[] = u8"００Ｆ０け　０そと♀エＧ０　え０ケ０Ｐ";
constexpr char8_t kFriendArea[] = u8"Ｂ０ひ０け　０！ち７ん１０　テ０セ０Ｆ";

std::optional<MailSymbols> Symbols(const std::string& text) {
  const auto decoded = DecodeMail(text);
  if (!decoded) return std::nullopt;
  return decoded->symbols;
}

// Where the intended password stands among the candidates (0 first), or -1 when it is not there.
int RankOf(const PasswordRepair& repair, const std::string& intended) {
  for (std::size_t i = 0; i < repair.candidates.size(); ++i) {
    if (repair.candidates[i].password == intended) return static_cast<int>(i);
  }
  return -1;
}

struct Mistake {
  const char* what;
  const char8_t* typed;
  const char8_t* intended;
  int edits;            // the intended password's
  RepairEditKind kind;  // of its first edit
  int symbol;           // where it shows in the intended password
  int textPosition;
  int span;             // the symbols it covers
  bool first;           // the intended password comes first
};

TEST(RepairPassword, FindsTheIntendedPasswordForEveryKindOfMistake) {
  const Mistake mistakes[] = {
      {"katakana for hiragana", u8"００Ｆ０ケ　０ＳＸ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kLookAlike, 4, 4, 1, true},
      {"digit for letter", u8"００Ｆ０け　０５Ｘ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kLookAlike, 6, 7, 1, true},
      {"mirrored bracket", u8"００００け　０！ウ４Ｋ１０　Ｆ０エ０（", kItemReward, 1, RepairEditKind::kLookAlike, 16, 18, 1, true},
      {"letter for zero", u8"０Ｄ００け　０！ウ４Ｋ１０　Ｆ０エ０）", kItemReward, 1, RepairEditKind::kLookAlike, 1, 1, 1, true},
      {"another character", u8"００Ｆ０け　０そと♀エＧ０　あ０ケ０Ｐ", kEscort, 1, RepairEditKind::kSubstitution, 12, 14, 1, false},
      {"neighbours swapped", u8"Ｂ０ひ０け　０！７ちん１０　テ０セ０Ｆ", kFriendArea, 1, RepairEditKind::kSwap, 7, 8, 2, true},
      {"one left out", u8"００Ｆ０け　０＃Ｘ１Ｔ０　＞０１００", u8"" QUORVEL_START_PASSWORD, 1, RepairEditKind::kMissing, 10, 11, 1, true},
      {"one typed twice", u8"００００け　０！ウウ４Ｋ１０　Ｆ０エ０）", kItemReward, 1, RepairEditKind::kExtra, 7, 8, 1, true},
      {"two look-alikes", u8"００Ｆ０ケ　０そと♀エＧ０　え０け０Ｐ", kEscort, 2, RepairEditKind::kLookAlike, 4, 4, 1, true},
      {"half-width, one look-alike", u8"00F0ｹ 0SX6ﾁ60 P010>", kRescue, 1, RepairEditKind::kLookAlike, 4, 4, 1, true},
      {"swapped across the separator", u8"００Ｆ０け　Ｓ０Ｘ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kSwap, 5, 6, 2, true},
      {"one too many in front", u8"ん００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kExtra, 0, 0, 1, true},
      {"hyphens, one swapped", u8"B0ひ0け-0!ち7ん10-ﾃ0ｾF0", kFriendArea, 1, RepairEditKind::kSwap, 15, 17, 2, true},
      {"the first and last groups exchanged", u8"Ｐ０１０＞　０ＳＸ６チ６０　００Ｆ０け", kRescue, 1, RepairEditKind::kExchanged, 0, 0, 17, true},
      {"the last group rotated", u8"００Ｆ０け　０ＳＸ６チ６０　＞Ｐ０１０", kRescue, 1, RepairEditKind::kRotated, 12, 14, 5, true},
      {"a character two places on", u8"００Ｆ０け　０Ｘ６Ｓチ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kMoved, 6, 7, 3, true},
      {"katakana typed as hiragana", u8"００Ｆ０け　０そと♀えＧ０　え０け０Ｐ", kEscort, 1, RepairEditKind::kOtherScript, 9, 10, 6, true},
      {"one too many at the end", u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞１", kRescue, 1, RepairEditKind::kExtra, 17, 19, 1, true},
      {"one typed again two places on", u8"００Ｆ０Ｆけ　０ＳＸ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kExtra, 4, 4, 1, true},
      {"the unread one left out", u8"００Ｆ０け　＃Ｘ１Ｔ００　＞０１００", u8"" QUORVEL_START_PASSWORD, 1, RepairEditKind::kMissing, 5, 6, 1, true},
      {"the first group rotated", u8"０Ｆ０け０　０ＳＸ６チ６０　Ｐ０１０＞", kRescue, 1, RepairEditKind::kRotated, 0, 0, 5, true},
      {"the middle group rotated the other way", u8"００Ｆ０け　００ＳＸ６チ６　Ｐ０１０＞", kRescue, 1, RepairEditKind::kRotated, 5, 6, 7, true},
      {"the second group typed first", u8"０ＳＸ６チ６０　００Ｆ０け　Ｐ０１０＞", kRescue, 1, RepairEditKind::kExchanged, 0, 0, 12, true},
      {"the third group typed before the second", u8"００Ｆ０け　Ｐ０１０＞　０ＳＸ６チ６０", kRescue, 1, RepairEditKind::kExchanged, 5, 6, 12, true},
      {"two kana, the only ones, typed as katakana", u8"Ｘ００２ノ　０タ＆Ｄ９Ｙ０　＠０９０Ｆ", u8"Ｘ００２の　０た＆Ｄ９Ｙ０　＠０９０Ｆ", 1,
       RepairEditKind::kOtherScript, 4, 4, 3, true},
      // Thirteen kana typed in the other script: past twelve, only the whole text's or one group's are
      // tried, and the edit covers that stretch.
      {"every kana typed as katakana", u8"セエハネモ　０そフスＢママ　ロ０ケセロ", u8"せえはねも　０そふすＢまま　ろ０けせろ", 1,
       RepairEditKind::kOtherScript, 0, 0, 17, true},
      {"the first group's kana typed as katakana", u8"エルフハヒ　０そカエ」セネ　サ０コルモ", u8"えるふはひ　０そカエ」セネ　サ０コルモ", 1,
       RepairEditKind::kOtherScript, 0, 0, 5, true},
      {"the middle group's kana typed as katakana", u8"チオタヨル　０そヒユＲミセ　ユ０チスア", u8"チオタヨル　０そひゆＲみせ　ユ０チスア", 1,
       RepairEditKind::kOtherScript, 5, 6, 7, true},
      {"the last group's kana typed as katakana", u8"チコイフノ　０そムヌＥマキ　ア０キコメ", u8"チコイフノ　０そムヌＥマキ　あ０きこめ", 1,
       RepairEditKind::kOtherScript, 12, 14, 5, true},
  };
  for (const Mistake& m : mistakes) {
    SCOPED_TRACE(m.what);
    const PasswordRepair repair = RepairPassword(Sjis(m.typed));
    ASSERT_EQ(repair.outcome, RepairOutcome::kCandidates);
    EXPECT_LE(repair.candidates.size(), static_cast<std::size_t>(kMaxRepairCandidates));
    const int rank = RankOf(repair, Sjis(m.intended));
    ASSERT_GE(rank, 0) << "not listed among " << repair.candidatesFound;
    if (m.first) {
      EXPECT_EQ(rank, 0);
    }
    const RepairCandidate& c = repair.candidates[rank];
    EXPECT_EQ(c.editCount, m.edits);
    EXPECT_EQ(c.edits[0].kind, m.kind);
    EXPECT_EQ(c.edits[0].symbol, m.symbol);
    EXPECT_EQ(c.edits[0].textPosition, m.textPosition);
    EXPECT_EQ(c.edits[0].span, m.span);
  }
}

// Every candidate is a whole password: the decoder reads its text back to its symbols, and at most
// the number asked for is given, best first.
TEST(RepairPassword, GivesWholePasswordsUpToTheNumberAskedFor) {
  const std::string typed = Sjis(u8"００Ｆ０ケ　０ＳＸ６チ６０　Ｐ０１０＞");
  const PasswordRepair all = RepairPassword(typed, 1000);
  ASSERT_GT(all.candidatesFound, 5);
  ASSERT_EQ(all.candidates.size(), static_cast<std::size_t>(all.candidatesFound));
  for (const RepairCandidate& c : all.candidates) {
    const auto decoded = DecodeMail(c.password);
    ASSERT_TRUE(decoded.has_value()) << c.password.c_str();
    EXPECT_EQ(decoded->symbols, c.symbols);
    EXPECT_EQ(decoded->fields, c.fields);
    EXPECT_TRUE(IsWholePassword(c.symbols));
    EXPECT_NE(c.verdict.refusal, Refusal::Checksum);
    EXPECT_NE(c.verdict.refusal, Refusal::MailType);
  }
  const PasswordRepair five = RepairPassword(typed, 5);
  EXPECT_EQ(five.candidatesFound, all.candidatesFound);
  ASSERT_EQ(five.candidates.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(five.candidates[i].password, all.candidates[i].password) << i;
  // Unasked, twenty: this text has more.
  ASSERT_GT(all.candidatesFound, 20);
  EXPECT_EQ(RepairPassword(typed).candidates.size(), 20u);
  const PasswordRepair none = RepairPassword(typed, 0);
  EXPECT_EQ(none.outcome, RepairOutcome::kCandidates);
  EXPECT_TRUE(none.candidates.empty());
}

// The ranking's first key: missions the game takes before those it refuses, and among them the ones
// the form makes as passwords are made.
TEST(PlausibilityOf, RanksWhatTheFormMakesFirstAndShapedRefusalsBeforeTheRest) {
  MailFormState hidden;
  hidden.m_bHiddenMode = 1;
  hidden.m_nMailText = 12;
  hidden.m_nMailId = 4000;
  MailFields notPaid = MailFieldsFromForm(MailFormState{});
  notPaid.rewardItem = 55;  // the form packs its filler where the reward pays money
  MailFields refused;       // client row 0: refused
  refused.client = 0;
  refused.floor = 20;  // floor bits in s3 beside its reserved ones
  const MailSymbols start = *Symbols(Sjis(u8"" QUORVEL_START_PASSWORD));
  const auto with = [](MailSymbols s, int at, uint8_t bits) {
    s[at] = static_cast<uint8_t>(s[at] | bits);
    return s;
  };
  const struct {
    const char* what;
    MailSymbols symbols;
    RepairPlausibility expected;
  } cases[] = {
      {"the form's start", start, RepairPlausibility::kTakenFormMadePlain},
      {"an item reward", *Symbols(Sjis(kItemReward)), RepairPlausibility::kTakenFormMadePlain},
      {"a friend area", *Symbols(Sjis(kFriendArea)), RepairPlausibility::kTakenFormMadePlain},
      {"hidden mode", EncodeMail(MailFieldsFromForm(hidden)), RepairPlausibility::kTakenFormMade},
      {"a reward item the form never packs", EncodeMail(notPaid), RepairPlausibility::kTaken},
      {"special flag 5", with(start, 2, 5 << 1), RepairPlausibility::kTaken},
      {"s5 used", with(start, 5, 1), RepairPlausibility::kTaken},
      {"refused", EncodeMail(refused), RepairPlausibility::kRefusedShaped},
      {"refused, s5 used", with(EncodeMail(refused), 5, 1), RepairPlausibility::kRefused},
      {"refused, s13 used", with(EncodeMail(refused), 13, 1), RepairPlausibility::kRefused},
      {"refused, a reserved bit of s3", with(EncodeMail(refused), 3, 0x08), RepairPlausibility::kRefused},
      {"refused, special flag 10", with(EncodeMail(refused), 2, 10 << 1), RepairPlausibility::kRefused},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(IsWholePassword(c.symbols)) << c.what;
    EXPECT_EQ(PlausibilityOf(c.symbols), c.expected) << c.what;
  }
}

// A password whose checksum and mail type the game takes needs no repair, whatever else the game
// says of it.
TEST(RepairPassword, LeavesPasswordsTheGameTakesAlone) {
  const std::string texts[] = {
      Sjis(u8"" QUORVEL_START_PASSWORD), Sjis(u8"OOF0け 0#X1TOO >O1OO"), Sjis(kRescue), Sjis(kItemReward),
      Sjis(kEscort), Sjis(kFriendArea),
      // s5 is unused: any character there leaves the password whole.
      Sjis(u8"００Ｆ０け　ん＃Ｘ１Ｔ００　＞０１００"),
  };
  for (const std::string& text : texts) {
    const PasswordRepair repair = RepairPassword(text);
    EXPECT_EQ(repair.outcome, RepairOutcome::kAlreadyValid) << text;
    EXPECT_EQ(repair.symbolsRead, kSymbolCount);
    EXPECT_TRUE(repair.candidates.empty());
  }
}

// A whole password the game refuses, for any reason, is helped to one it takes; one it takes with a
// special flag, whose bits the checksum cannot see, gets the missions with flag 0 beside it.
TEST(RepairPassword, HelpsWholePasswordsTheGameRefusesOrMayHaveMisread) {
  const struct {
    const char* what;
    const char8_t* typed;
    const char8_t* intended;
    bool doubt;
  } cases[] = {
      {"special flag 15, refused", u8"１０Ｄ０こ　０Ｒたや％エ０　ろ０エ０）", u8"１０００こ　０Ｒたや％エ０　ろ０エ０）", false},
      {"special flag 3, taken", u8"００７０い　０！Ｘ８ひＨ０　せ０８０え", u8"００１０い　０！Ｘ８ひＨ０　せ０８０え", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PasswordRepair repair = RepairPassword(Sjis(c.typed));
    ASSERT_EQ(repair.outcome, RepairOutcome::kCandidates);
    EXPECT_EQ(repair.specialFlagDoubt, c.doubt);
    EXPECT_EQ(RankOf(repair, Sjis(c.intended)), 0);
    for (const RepairCandidate& candidate : repair.candidates) {
      EXPECT_TRUE(candidate.verdict.Accepted()) << std::string(candidate.password);
      if (c.doubt) {
        EXPECT_EQ(candidate.fields.specialFlag, 0) << std::string(candidate.password);
      }
    }
  }
  MailFields clientZero;  // refused by the game for its client, but a whole password
  clientZero.client = 0;
  EXPECT_NE(RepairPassword(RenderPassword(EncodeMail(clientZero))).outcome, RepairOutcome::kAlreadyValid);
}

TEST(RepairPassword, SaysSoWhenNoPasswordIsWithinReach) {
  const struct {
    const char8_t* typed;
    int symbols;
  } cases[] = {
      {u8"", 0},
      {u8"００Ｆ０け　０＃Ｘ１Ｔ　＞０１００", 15},                  // two left out
      {u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００００", 19},          // two too many
      {u8"んんんんんんんんんんんんんんんん", 16},                    // no insertion brings every field in range
      {u8"んんんんんんんんんんんんんんんんん", 17},
      {u8"んんんんんんんんんんんんんんんんんん", 18},
      {u8"kore wa pasuwaado de wa nai", 0},
  };
  for (const auto& c : cases) {
    const PasswordRepair repair = RepairPassword(Sjis(c.typed));
    EXPECT_EQ(repair.outcome, RepairOutcome::kTooFar) << Sjis(c.typed);
    EXPECT_EQ(repair.symbolsRead, c.symbols) << Sjis(c.typed);
    EXPECT_EQ(repair.candidatesFound, 0);
    EXPECT_TRUE(repair.candidates.empty());
  }
}

}  // namespace
}  // namespace quorvel
