// The status line: exact texts for a few verdicts, and every reachable line short enough for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "tests/unit/validity/validity_test_support.h"
#include "validity/mission_verdict.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

struct LineCase {
  const char* name;
  std::function<void(MailFields&)> change;
  bool analysed;
  bool wrongChecksum;
  std::string line;
};

std::string LineOf(const LineCase& c) {
  MailFields f = PassingMission();
  c.change(f);
  if (!c.analysed) return CreatedMissionLine(f);
  f.checksum = MailChecksum(f) + (c.wrongChecksum ? 1 : 0);
  return AnalysedMissionLine(f, EncodeMail(f));
}

TEST(VerdictLine, TextsByteForByte) {
  const LineCase cases[] = {
      {"start state", [](MailFields&) {}, false, false, Sjis(u8"判定：○　ゲームはこの依頼を受け付けます。")},
      {"start state, analysed", [](MailFields&) {}, true, false, Sjis(u8"判定：○　解析したメール：ゲームはこの依頼を受け付けます。")},
      {"checksum altered", [](MailFields&) {}, true, true,
       Sjis(u8"判定：×　解析したメール：\nチェックサムが内容と合いません（記録：１７３、計算：１７２）。")},
      {"floor beyond the last", [](MailFields& f) { f.floor = 5; }, false, false,
       Sjis(u8"判定：×　ちいさなもりは３階までです（指定：５階）。")},
      {"a boss floor", [](MailFields& f) { f.dungeon = 2, f.floor = 9; }, false, false,
       Sjis(u8"判定：×　ハガネやまの９階はボスなどの特別な階なので、依頼にできません。")},
      {"a dungeon without missions", [](MailFields& f) { f.dungeon = 24; }, false, false,
       Sjis(u8"判定：×　「ボス３」は依頼の行き先にできません。")},
      {"a dungeon beyond the catalog", [](MailFields& f) { f.dungeon = 120; }, true, false,
       Sjis(u8"判定：×　解析したメール：ダンジョンの番号１２０は範囲外です。")},
      {"a refused client", [](MailFields& f) { f.client = 14, f.target = 14; }, false, false,
       Sjis(u8"判定：×　「コクーン」は依頼主になれません。")},
      {"私を助けて for someone else", [](MailFields& f) { f.target = 2; }, true, false,
       Sjis(u8"判定：×　解析したメール：「私を助けて」では、\n救助対象が依頼主と同じでなければなりません。")},
      {"an item not found there", [](MailFields& f) { f.objective = 3, f.item = 67; }, false, false,
       Sjis(u8"判定：×　「クラボの実」はちいさなもりでは見つかりません。")},
      {"friend area on a rank E mission", [](MailFields& f) { f.rewardCode = 9, f.rewardArea = 10, f.rewardItem = 77; },
       false, false, Sjis(u8"判定：×　ちいさなもり３階の依頼はランクＥなので、\nともだちエリアはもらえません。")},
      {"deliver where no items may be taken", [](MailFields& f) { f.objective = 4, f.dungeon = 62; }, false, false,
       Sjis(u8"判定：×　きよらかなもりはアイテムを持ち込めないため、\n届ける依頼はできません。")},
      {"target row 0", [](MailFields& f) { f.objective = 1, f.target = 0; }, false, false,
       Sjis(u8"判定：○　受け付けますが、救助対象が０番の「■■■か」です。")},
      {"nothing paid as the reward item", [](MailFields& f) { f.rewardCode = 7, f.rewardItem = 0; }, false, false,
       Sjis(u8"判定：○　受け付けますが、報酬アイテムが「なし」です。")},
      {"floor 0", [](MailFields& f) { f.floor = 0; }, true, false,
       Sjis(u8"判定：○　解析したメール：受け付けますが、\nダンジョンは１階からです（指定：０階）。")},
      {"special flag 4", [](MailFields& f) { f.specialFlag = 4; }, true, false,
       Sjis(u8"判定：○　解析したメール：受け付けますが、\n特殊任務フラグ４で文面やお礼が変わります。")},
      // Typed numbers that the password cannot hold as typed.
      {"floor 200", [](MailFields& f) { f.floor = 200; }, false, false,
       Sjis(u8"判定：×　フロア２００はパスワードに入りきりません（０～１２７）。\nそのためチェックサムが合いません。")},
      {"floor -5", [](MailFields& f) { f.floor = -5; }, false, false,
       Sjis(u8"判定：×　フロア－５はパスワードに入れられません（０～１２７）。\nそのためチェックサムが合いません。")},
      {"floor 200 and 文面 256", [](MailFields& f) { f.floor = 200, f.mailText = 256; }, false, false,
       Sjis(u8"判定：×　フロア２００と文面２５６はパスワードに入りきりません。\nそのためチェックサムが合いません。")},
      {"文面 256", [](MailFields& f) { f.mailText = 256; }, false, false,
       Sjis(u8"判定：○　受け付けますが、文面２５６は文面０・ID１として読まれます。")},
      {"ID 70000", [](MailFields& f) { f.mailId = 70000; }, false, false,
       Sjis(u8"判定：○　受け付けますが、ID７００００はID４４６４・\nダンジョン「でんじはのどうくつ」として読まれます。")},
      {"the lowest floor", [](MailFields& f) { f.floor = INT32_MIN; }, false, false,
       Sjis(u8"判定：○　受け付けますが、\nフロア－２１４７４８３６４８は０階として読まれます。")},
      {"floor 1096, read as a floor beyond the last", [](MailFields& f) { f.floor = 1096; }, false, false,
       Sjis(u8"判定：×　ちいさなもりは３階までです（指定：７２階）。\nフロア１０９６は７２階として読まれます。")},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineOf(c), c.line);
  }
}

// The road of an analysed password: the decoder's record and the scanned symbols, judged together.
TEST(VerdictLine, TypedPasswordsFromTheirText) {
  struct Case {
    const char* name;
    std::string password;
    std::string line;
  };
  const Case cases[] = {
      {"as created", Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"), Sjis(u8"判定：○　解析したメール：ゲームはこの依頼を受け付けます。")},
      {"checksum symbol s9 altered", Sjis(u8"００Ｆ０け　０＃Ｘ１Ｕ００　＞０１００"),
       Sjis(u8"判定：×　解析したメール：\nチェックサムが内容と合いません（記録：１７３、計算：１７２）。")},
      {"mail type in s6 altered", Sjis(u8"００Ｆ０け　０９Ｘ１Ｔ００　＞０１００"),
       Sjis(u8"判定：×　解析したメール：\n救助依頼のメールではありません（メールの種別が違います）。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeMail(c.password);
    ASSERT_TRUE(decoded.has_value());
    const MailSymbols& symbols = decoded->symbols;
    EXPECT_EQ(VerdictLine(JudgeMission(decoded->fields, &symbols), decoded->fields, true), c.line);
    EXPECT_EQ(AnalysedMissionLine(decoded->fields, symbols), c.line);
  }
}

int32_t LongestRow(const char* const* rows, int32_t count) {
  int32_t longest = 0;
  for (int32_t i = 1; i < count; ++i) {
    if (std::strlen(rows[i]) > std::strlen(rows[longest])) longest = i;
  }
  return longest;
}

// Every line that the window can show: the form's missions (list rows within their catalogs, typed
// numbers anywhere in 32 bits) and analysed passwords (whatever 17 symbols the decoder accepts, the
// checksum altered or not), with the longest catalog texts where a sentence names them. Each line fits
// the two-line status control and breaks at a natural place.
TEST(VerdictLine, EveryReachableLineFitsTheStatusLine) {
  // Bytes are half columns in Shift-JIS.
  const auto widest = [](const std::string& text) {
    std::size_t width = 0;
    for (const std::string& l : StatusLines(text)) width = std::max(width, l.size());
    return width;
  };
  std::string longest;
  int lines = 0;
  const auto check = [&](const std::string& line) {
    ++lines;
    ASSERT_TRUE(FitsTheStatusControl(line, kVerdictSecondLineIndent));
    ASSERT_TRUE(BreaksNaturally(line));
    if (widest(line) > widest(longest) || (widest(line) == widest(longest) && line.size() > longest.size())) {
      longest = line;
    }
  };
  const int32_t longestItem = LongestRow(ItemCatalog, kItemRows);
  const int32_t longestDungeon = LongestRow(DungeonCatalog, kDungeonRows);
  const int32_t longestSpecies = LongestRow(SpeciesCatalog, kSpeciesRows);

  // The form: every dungeon row with typed floors in and far out of their bits, with each objective
  // (and the reward types whose sentences are longest with it), and with 文面 and IDs in and out of
  // theirs; then every row of each list.
  const int32_t typed[] = {INT32_MIN, -2147483647, -1000000000, -70000, -1021, -129, -5, -1, 0, 3, 99, 127, 128,
                           200, 255, 256, 1024, 1096, 65535, 65536, 70000, 999999999, INT32_MAX};
  const int32_t typedIds[] = {0, 65535, 65536, 70000, 524288, -1, -2147483647};
  for (int32_t dungeon = 0; dungeon < kDungeonRows; ++dungeon) {
    for (int32_t floor : typed) {
      MailFormState form;
      form.m_nDungeon = dungeon, form.m_nFloor = floor, form.m_nRewardArea = 3, form.m_nItem = longestItem;
      for (const auto& [objective, rewardType] : {std::pair{0, 0}, {0, 4}, {1, 2}, {2, 4}, {3, 0}, {4, 3}}) {
        form.m_nObjective = objective, form.m_nRewardType = rewardType;
        check(CreatedMissionLine(MailFieldsFromForm(form)));
      }
      if (floor != 3 && floor != 1096 && floor != INT32_MIN && floor != 200) continue;
      for (int32_t text : {0, 255, 256, INT32_MAX, -2147483647}) {
        for (int32_t id : typedIds) {
          for (int32_t rewardType : {0, 4}) {
            form.m_nObjective = 0, form.m_nRewardType = rewardType, form.m_nMailText = text, form.m_nMailId = id;
            check(CreatedMissionLine(MailFieldsFromForm(form)));
          }
        }
      }
    }
  }
  for (int32_t row = 0; row < kSpeciesRows; ++row) {
    for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
      MailFormState form;
      form.m_nObjective = objective, form.m_nClient = row, form.m_nTarget = longestSpecies;
      check(CreatedMissionLine(MailFieldsFromForm(form)));
      form.m_nClient = 1, form.m_nTarget = row;
      check(CreatedMissionLine(MailFieldsFromForm(form)));
    }
  }
  for (int32_t row = 0; row < kItemRows; ++row) {
    for (int32_t objective : {3, 4}) {
      for (int32_t dungeon : {0, longestDungeon}) {
        MailFormState form;
        form.m_nObjective = objective, form.m_nItem = row, form.m_nDungeon = dungeon, form.m_nFloor = 1;
        check(CreatedMissionLine(MailFieldsFromForm(form)));
      }
    }
    for (int32_t rewardType = 0; rewardType < kRewardTypeRows; ++rewardType) {
      MailFormState form;
      form.m_nRewardType = rewardType, form.m_nRewardItem = row;
      check(CreatedMissionLine(MailFieldsFromForm(form)));
    }
  }

  // Analysed: records as the decoder reads them, so every field within its bits and every catalog
  // field within its catalog.
  const auto analyse = [&](MailFields f, bool alsoAltered) {
    MailSymbols symbols = EncodeMail(f);
    const MailFields decoded = UnpackMail(symbols);
    check(AnalysedMissionLine(decoded, symbols));
    if (!alsoAltered) return;
    symbols[9] ^= 0x01;  // the checksum altered
    check(AnalysedMissionLine(UnpackMail(symbols), symbols));
    symbols[6] ^= 0x02;  // and the mail type
    check(AnalysedMissionLine(UnpackMail(symbols), symbols));
  };
  // Every dungeon row and two beyond; every floor a dungeon has (at most 99) and the last that 7 bits hold.
  std::vector<int32_t> dungeons = {kDungeonRows, 127}, floors = {127};
  for (int32_t d = 0; d < kDungeonRows; ++d) dungeons.push_back(d);
  for (int32_t fl = 0; fl <= 99; ++fl) floors.push_back(fl);
  // The floor sentences and the friend-area ranks on every floor; the objectives whose checks come
  // before the floor's (or name only the dungeon) on two floors.
  for (int32_t dungeon : dungeons) {
    for (int32_t floor : floors) {
      for (const auto& [objective, rewardCode] : {std::pair{0, 9}, {2, 9}, {0, 0}, {3, 0}, {4, 0}, {5, 0}}) {
        if (rewardCode == 0 && floor != 1 && floor != 3) continue;
        MailFields f = PassingMission();
        f.dungeon = dungeon, f.floor = floor, f.objective = objective, f.rewardCode = rewardCode;
        f.target = objective == 2 ? 0 : f.client;
        f.item = objective >= 3 ? longestItem : 48;
        f.rewardArea = rewardCode == 9 ? 10 : 0;
        f.rewardItem = 77;
        analyse(f, objective == 0 && rewardCode == 0);
      }
    }
  }
  for (int32_t row = 0; row < kSpeciesRows; ++row) {
    for (auto change : std::initializer_list<void (*)(MailFields&, int32_t)>{
             [](MailFields& f, int32_t r) { f.client = r, f.target = r; },
             [](MailFields& f, int32_t r) { f.objective = 1, f.target = r; },
             [](MailFields& f, int32_t r) { f.target = r; },
             [](MailFields& f, int32_t r) { f.item = r % kItemRows; },
             [](MailFields& f, int32_t r) { f.objective = 3, f.item = r % kItemRows, f.dungeon = r % kDungeonRows; },
             [](MailFields& f, int32_t r) { f.rewardCode = 7, f.rewardItem = r % kItemRows; },
             [](MailFields& f, int32_t r) { f.rewardCode = r % 16, f.specialFlag = r % 16; },
             [](MailFields& f, int32_t r) { f.rewardArea = r % 64; },
             [](MailFields& f, int32_t r) { f.rewardCode = 9, f.rewardArea = r % 64, f.floor = r % 4; },
         }) {
      MailFields f = PassingMission();
      change(f, row);
      analyse(f, true);
    }
  }
  RecordProperty("lines", lines);
  RecordProperty("widest_line_half_columns", static_cast<int>(widest(longest)));
  EXPECT_GT(lines, 50000);  // the sweep did run
}

}  // namespace
}  // namespace quorvel
