// The catalogs: row counts, the rows that the program and the game name by number, and the limits
// every row keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "catalogs/catalogs.h"
#include "text/shift_jis.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

TEST(Catalogs, EveryRowFitsThirtyBytesOfWholeShiftJisCharacters) {
  struct Catalog {
    const char* const* rows;
    int32_t count;
  };
  for (Catalog c : {Catalog{ObjectiveCatalog, kObjectiveRows}, Catalog{SpeciesCatalog, kSpeciesRows},
                    Catalog{ItemCatalog, kItemRows}, Catalog{RewardTypeCatalog, kRewardTypeRows},
                    Catalog{RewardAreaCatalog, kRewardAreaRows}, Catalog{DungeonCatalog, kDungeonRows}}) {
    for (int32_t i = 0; i < c.count; ++i) {
      const std::string row = c.rows[i];
      EXPECT_FALSE(row.empty()) << i;
      EXPECT_LE(row.size(), 30u) << i;
      for (std::size_t p = 0; p < row.size(); ++p) {
        if (IsShiftJisLeadByte(static_cast<unsigned char>(row[p]))) {
          ASSERT_LT(p + 1, row.size()) << "row " << i << " ends in a lead byte";
          ++p;
        }
      }
    }
  }
}

// The generated tables hold exactly the code page 932 form of their UTF-8 data files, line by line.
TEST(Catalogs, EveryRowIsItsDataFileLineInCodePage932) {
  struct Catalog {
    const char* file;
    const char* const* rows;
    int32_t count;
  };
  for (Catalog c : {Catalog{"objectives", ObjectiveCatalog, kObjectiveRows}, Catalog{"species", SpeciesCatalog, kSpeciesRows},
                    Catalog{"items", ItemCatalog, kItemRows}, Catalog{"reward_types", RewardTypeCatalog, kRewardTypeRows},
                    Catalog{"reward_areas", RewardAreaCatalog, kRewardAreaRows},
                    Catalog{"dungeons", DungeonCatalog, kDungeonRows}}) {
    std::ifstream data(std::string(QUORVEL_CATALOG_DATA_DIR "/") + c.file + ".txt", std::ios::binary);
    ASSERT_TRUE(data) << c.file;
    std::string line;
    int32_t i = 0;
    for (; std::getline(data, line); ++i) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ASSERT_LT(i, c.count) << c.file;
      const ShiftJisConversion row = ShiftJisFromUtf8(line);
      EXPECT_FALSE(row.lostCharacters || row.invalidInput) << c.file << " " << i;
      EXPECT_EQ(row.text, c.rows[i]) << c.file << " " << i;
    }
    EXPECT_EQ(i, c.count) << c.file;
  }
}

TEST(Catalogs, ShortCatalogsInFullAndTheCodeTables) {
  const char* objectives[] = {"私を助けて", "○○○を助けて", "○○○まで連れてって", "アイテムを探して", "アイテムを届けて"};
  for (int i = 0; i < kObjectiveRows; ++i) EXPECT_STREQ(ObjectiveCatalog[i], objectives[i]);
  const char* rewards[] = {"ポケ", "ポケその他", "アイテム", "アイテムその他", "ともだちエリア"};
  for (int i = 0; i < kRewardTypeRows; ++i) EXPECT_STREQ(RewardTypeCatalog[i], rewards[i]);
  const char* areas[] = {"つくよみの山", "あおぞら草原", "龍の洞窟", "岩石の洞窟"};
  for (int i = 0; i < kRewardAreaRows; ++i) EXPECT_STREQ(RewardAreaCatalog[i], areas[i]);
  const int32_t codes[] = {0, 1, 7, 8, 9};
  for (int i = 0; i < kRewardTypeRows; ++i) EXPECT_EQ(RewardCodeTable[i], codes[i]);
  const int32_t areaCodes[] = {10, 14, 35, 36};
  for (int i = 0; i < kRewardAreaRows; ++i) EXPECT_EQ(AreaCodeTable[i], areaCodes[i]);
}

TEST(Catalogs, TellingRowsOfTheLongCatalogs) {
  struct Row {
    const char* const* catalog;
    int32_t index;
    const char* text;
  };
  const Row rows[] = {
      {SpeciesCatalog, 0, "■■■か"}, {SpeciesCatalog, 1, "フシギダネ"}, {SpeciesCatalog, 2, "フシギソウ"},
      {SpeciesCatalog, 29, "ニドラン♀"}, {SpeciesCatalog, 32, "ニドラン♂"}, {SpeciesCatalog, 201, "アンノーンA"},
      {SpeciesCatalog, 226, "アンノーンZ"}, {SpeciesCatalog, 258, "ポリゴン2"},
      {SpeciesCatalog, 376, "ポワルン（ノーマル）"}, {SpeciesCatalog, 377, "ポワルン（曇り）"},
      {SpeciesCatalog, 378, "ポワルン（晴れ）"}, {SpeciesCatalog, 379, "ポワルン（雨）"},
      {SpeciesCatalog, 412, "レックウザ"}, {SpeciesCatalog, 413, "ジラーチ"},
      {SpeciesCatalog, 414, "デオキシス（ノーマル）"}, {SpeciesCatalog, 415, "ジラーチ"},
      {SpeciesCatalog, 416, "アンノーン？"}, {SpeciesCatalog, 417, "デオキシス（アタック）"},
      {SpeciesCatalog, 418, "デオキシス（ディフェンス）"}, {SpeciesCatalog, 419, "デオキシス（スピード）"},
      {SpeciesCatalog, 420, "ゴンベ"}, {SpeciesCatalog, 421, "なにか"}, {SpeciesCatalog, 422, "せきぞう"},
      {SpeciesCatalog, 423, "レックウザ"},
      {ItemCatalog, 0, "なし"}, {ItemCatalog, 1, "木の枝１０コ"}, {ItemCatalog, 2, "鉄のトゲ１０コ"},
      {ItemCatalog, 48, "太陽のリボン"}, {ItemCatalog, 50, "指輪Ｄ"}, {ItemCatalog, 51, "指輪Ｅ"},
      {ItemCatalog, 52, "指輪Ｆ"}, {ItemCatalog, 55, "オレンの実"}, {ItemCatalog, 67, "クラボの実"},
      {ItemCatalog, 77, "ピーピーマックス"}, {ItemCatalog, 105, "４ポケ"}, {ItemCatalog, 123, "カギ"},
      {ItemCatalog, 124, "使用後マシン"}, {ItemCatalog, 148, "10万ボルト"}, {ItemCatalog, 236, "予備玉"},
      {ItemCatalog, 237, "Ｇマシン６"}, {ItemCatalog, 238, "Ｇマシン７"}, {ItemCatalog, 239, "Ｇマシン８"},
      {DungeonCatalog, 0, "ちいさなもり"}, {DungeonCatalog, 1, "でんじはのどうくつ"}, {DungeonCatalog, 2, "ハガネやま"},
      {DungeonCatalog, 6, "ライメイのやま　さんちょう"}, {DungeonCatalog, 10, "ほのおのやま　さんちょう"},
      {DungeonCatalog, 12, "じゅひょうのもり　おくち"}, {DungeonCatalog, 14, "ひょうせいつのれいほう　おくち"},
      {DungeonCatalog, 16, "マグマのちてい　さいかそう"}, {DungeonCatalog, 18, "てんくうのとう　さいじょうかい"},
      {DungeonCatalog, 22, "ひょうせつのれいほう　おくち"}, {DungeonCatalog, 24, "ボス３"},
      {DungeonCatalog, 25, "ボス４"}, {DungeonCatalog, 30, "ボス９"}, {DungeonCatalog, 39, "ふしぎなうみ"},
      {DungeonCatalog, 45, "ふしぎのうみ"}, {DungeonCatalog, 46, "げんそうかいきょう"},
      {DungeonCatalog, 49, "オートパイロット"}, {DungeonCatalog, 50, "D50"}, {DungeonCatalog, 51, "D51"},
      {DungeonCatalog, 53, "とおぼえのもり"}, {DungeonCatalog, 54, "D54"}, {DungeonCatalog, 55, "げんそうかいきょう"},
      {DungeonCatalog, 61, "D61"}, {DungeonCatalog, 64, "---"}, {DungeonCatalog, 65, "---"},
      {DungeonCatalog, 67, "じゅひょうのもり　おくち"}, {DungeonCatalog, 68, "とおぼえのもり"},
      {DungeonCatalog, 71, "きゅうじょたいきち"}, {DungeonCatalog, 72, "きゅうじょたいきち"},
      {DungeonCatalog, 73, "****agb-slot"}, {DungeonCatalog, 75, "ノーマルのま"}, {DungeonCatalog, 91, "はがねのま"},
      {DungeonCatalog, 95, "チームゴロゴロ"}, {DungeonCatalog, 96, "きゅうじょたいきち２"},
      {DungeonCatalog, 97, "きゅうじょたいのま"},
  };
  for (const Row& r : rows) EXPECT_STREQ(r.catalog[r.index], r.text) << "row " << r.index;
  EXPECT_STREQ(DungeonCatalog[69], DungeonCatalog[70]);
  for (int i = 1; i <= 8; ++i) {
    const std::string row = ItemCatalog[i];
    EXPECT_EQ(row.substr(row.size() - 6), "１０コ") << i;
  }
  for (int i = 75; i <= 91; ++i) {
    const std::string row = DungeonCatalog[i];
    EXPECT_EQ(row.substr(row.size() - 4), "のま") << i;
  }
  for (int i = 92; i <= 95; ++i) EXPECT_EQ(std::string(DungeonCatalog[i]).substr(0, 6), "チーム") << i;
}

}  // namespace
}  // namespace quorvel
