// The status line: exact texts for a few verdicts, and every reachable line short enough for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_from_form.h"
#include "codec/password_scan.h"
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
  const char* line;
};

std::string LineOf(const LineCase& c) {
  MailFields f = PassingMission();
  c.change(f);
  f.checksum = MailChecksum(f) + (c.wrongChecksum ? 1 : 0);
  const MailSymbols symbols = EncodeMail(f);
  return VerdictLine(JudgeMission(f, c.analysed ? &symbols : nullptr), f, c.analysed);
}

TEST(VerdictLine, TextsByteForByte) {
  const LineCase cases[] = {
      {"start state", [](MailFields&) {}, false, false, "判定：○　ゲームはこの依頼を受け付けます。"},
      {"start state, analysed", [](MailFields&) {}, true, false, "判定：○解析したメール：ゲームはこの依頼を受け付けます。"},
      {"checksum altered", [](MailFields&) {}, true, true,
       "判定：×解析したメール：チェックサムが内容と合いません（記録：１７３、計算：１７２）。"},
      {"floor beyond the last", [](MailFields& f) { f.floor = 5; }, false, false,
       "判定：×　ちいさなもりは３階までです（指定：５階）。"},
      {"the lowest floor", [](MailFields& f) { f.floor = INT32_MIN; }, false, false,
       "判定：×　マイナスの階はありません（指定：－２１４７４８３６４８階）。"},
      {"a boss floor", [](MailFields& f) { f.dungeon = 2, f.floor = 9; }, false, false,
       "判定：×　ハガネやまの９階はボスなどの特別な階なので、依頼にできません。"},
      {"a dungeon without missions", [](MailFields& f) { f.dungeon = 24; }, false, false,
       "判定：×　「ボス３」は依頼の行き先にできません。"},
      {"a dungeon beyond the catalog", [](MailFields& f) { f.dungeon = 120; }, true, false,
       "判定：×解析したメール：ダンジョンの番号１２０は範囲外です。"},
      {"a refused client", [](MailFields& f) { f.client = 14, f.target = 14; }, false, false,
       "判定：×　「コクーン」は依頼主になれません。"},
      {"私を助けて for someone else", [](MailFields& f) { f.target = 2; }, true, false,
       "判定：×解析したメール：「私を助けて」では、救助対象が依頼主と同じでなければなりません。"},
      {"an item not found there", [](MailFields& f) { f.objective = 3, f.item = 67; }, false, false,
       "判定：×　「クラボの実」はちいさなもりでは見つかりません。"},
      {"friend area on a rank E mission", [](MailFields& f) { f.rewardCode = 9, f.rewardArea = 10, f.rewardItem = 77; },
       false, false, "判定：×　ちいさなもり３階の依頼はランクＥなので、ともだちエリアはもらえません。"},
      {"ID beyond 16 bits", [](MailFields& f) { f.mailId = 70000; }, false, false,
       "判定：×　IDは０～６５５３５までです（指定：７００００）。"},
      {"floor 0", [](MailFields& f) { f.floor = 0; }, true, false,
       "判定：○解析したメール：受け付けますが、ダンジョンは１階からです（指定：０階）。"},
      {"special flag 4", [](MailFields& f) { f.specialFlag = 4; }, true, false,
       "判定：○解析したメール：受け付けますが、特殊任務フラグ４で文面やお礼が変わります。"},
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
    const char* password;
    const char* line;
  };
  const Case cases[] = {
      {"as created", "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００", "判定：○解析したメール：ゲームはこの依頼を受け付けます。"},
      {"checksum symbol s9 altered", "００Ｆ０け　０＃Ｘ１Ｕ００　＞０１００",
       "判定：×解析したメール：チェックサムが内容と合いません（記録：１７３、計算：１７２）。"},
      {"mail type in s6 altered", "００Ｆ０け　０９Ｘ１Ｔ００　＞０１００",
       "判定：×解析したメール：救助依頼のメールではありません（メールの種別が違います）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeMail(c.password);
    ASSERT_TRUE(decoded.has_value());
    const ScannedSymbols scanned = ScanPassword(c.password);
    ASSERT_EQ(scanned.count, kSymbolCount);
    MailSymbols symbols{};
    std::copy_n(scanned.values.begin(), kSymbolCount, symbols.begin());
    EXPECT_EQ(VerdictLine(JudgeMission(decoded->fields, &symbols), decoded->fields, true), c.line);
  }
}

int32_t LongestRow(const char* const* rows, int32_t count) {
  int32_t longest = 0;
  for (int32_t i = 1; i < count; ++i) {
    if (std::strlen(rows[i]) > std::strlen(rows[longest])) longest = i;
  }
  return longest;
}

// Bytes equal half-width columns in Shift-JIS: a double-byte character is as wide as two ASCII ones.
// 120 columns are about 60 full-width characters, what a status line of the main window shows.
constexpr std::size_t kLongestLineBytes = 120;

TEST(VerdictLine, EveryReachableLineFitsTheStatusLine) {
  std::vector<MailFields> records;
  const auto add = [&records](auto change) {
    MailFields f = PassingMission();
    change(f);
    records.push_back(f);
  };
  std::vector<int32_t> dungeons = {INT32_MIN, INT32_MAX};
  for (int32_t d = -1; d <= 130; ++d) dungeons.push_back(d);
  std::vector<int32_t> floors = {INT32_MIN, -5, 100, 127, 200, INT32_MAX};
  for (int32_t fl = 0; fl <= 99; ++fl) floors.push_back(fl);
  const int32_t longestItem = LongestRow(ItemCatalog, kItemRows);
  const int32_t longestDungeon = LongestRow(DungeonCatalog, kDungeonRows);
  for (int32_t d : dungeons) {
    for (int32_t fl : floors) {
      for (int32_t objective : {0, 2, 3, 4}) {
        for (int32_t rewardCode : {0, 9}) {
          add([&](MailFields& f) {
            f.dungeon = d, f.floor = fl, f.objective = objective, f.rewardCode = rewardCode;
            f.item = objective >= 3 ? longestItem : 48;
            f.rewardArea = rewardCode == 9 ? 10 : 0;
          });
        }
      }
    }
  }
  std::vector<int32_t> rows = {INT32_MIN, INT32_MAX};
  for (int32_t r = -1; r <= kSpeciesRows; ++r) rows.push_back(r);
  for (int32_t r : rows) {
    add([&](MailFields& f) { f.client = r, f.target = r; });
    add([&](MailFields& f) { f.objective = 1, f.target = r; });
    add([&](MailFields& f) { f.target = r; });
    add([&](MailFields& f) { f.item = r; });
    add([&](MailFields& f) { f.objective = 3, f.item = r, f.dungeon = longestDungeon; });
    add([&](MailFields& f) { f.rewardCode = 7, f.rewardItem = r; });
  }
  for (int32_t v : {INT32_MIN, -1, 4, 10, 58, 256, 65536, INT32_MAX}) {
    add([&](MailFields& f) { f.objective = v; });
    add([&](MailFields& f) { f.specialFlag = v; });
    add([&](MailFields& f) { f.rewardCode = v; });
    add([&](MailFields& f) { f.rewardArea = v; });
    add([&](MailFields& f) { f.rewardCode = 9, f.rewardArea = v; });
    add([&](MailFields& f) { f.mailText = v; });
    add([&](MailFields& f) { f.mailId = v; });
  }
  for (int32_t flag = 1; flag <= 9; ++flag) add([&](MailFields& f) { f.specialFlag = flag; });
  add([](MailFields& f) { f.objective = 2, f.target = 0; });

  std::string longest;
  for (MailFields f : records) {
    f.checksum = MailChecksum(f);
    const MailSymbols symbols = EncodeMail(f);
    const std::string line = VerdictLine(JudgeMission(f, &symbols), f, true);
    if (line.size() > longest.size()) longest = line;
    f.checksum = INT32_MIN;
    const std::string checksumLine = VerdictLine(JudgeMission(f, &symbols), f, true);
    if (checksumLine.size() > longest.size()) longest = checksumLine;
  }
  RecordProperty("longest_line_bytes", static_cast<int>(longest.size()));
  EXPECT_LE(longest.size(), kLongestLineBytes) << longest;
}

}  // namespace
}  // namespace quorvel
