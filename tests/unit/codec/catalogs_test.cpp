// The catalogs: row counts, the rows that the program and the game name by number, and the limits
// every row keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "catalogs/catalogs.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// Walks each row from its first byte, one character at a time, because a Shift-JIS trail byte can
// have the value of a lead byte or of an ASCII character and is told apart only by its position.
// The limit of 30 is in bytes, so a row holds at most 15 double-byte characters.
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
        // The cast matters where char is signed: lead bytes are 0x81 and above and would otherwise
        // be negative.
        if (IsShiftJisLeadByte(static_cast<unsigned char>(row[p]))) {
          // Fatal, because a row cut inside a character makes the rest of the walk meaningless.
          ASSERT_LT(p + 1, row.size()) << "row " << i << " ends in a lead byte";
          // Steps over the trail byte; the loop's own ++p then reaches the next character. "ポリゴン2"
          // is 9 bytes, so p takes the values 0, 2, 4, 6 and 8.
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
    // Binary mode hands over the bytes as stored on every platform, so the line ends are dealt
    // with below and not by the stream.
    std::ifstream data(std::string(QUORVEL_CATALOG_DATA_DIR "/") + c.file + ".txt", std::ios::binary);
    ASSERT_TRUE(data) << c.file;
    std::string line;
    int32_t i = 0;
    for (; std::getline(data, line); ++i) {
      // A data file with CR LF line ends leaves the CR on the line, which the generated row does
      // not have.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Must stay fatal and ahead of the comparison: a file with more lines than the table has
      // rows would otherwise read c.rows past its end.
      ASSERT_LT(i, c.count) << c.file;
      const ShiftJisConversion row = ShiftJisFromUtf8(line);
      // Checked apart from the text, so that a line that code page 932 cannot hold is reported as
      // such and not merely as a mismatch.
      EXPECT_FALSE(row.lostCharacters || row.invalidInput) << c.file << " " << i;
      EXPECT_EQ(row.text, c.rows[i]) << c.file << " " << i;
    }
    // The other half of the count check: a file that ends early leaves i below the row count,
    // although every line that was read matched.
    EXPECT_EQ(i, c.count) << c.file;
  }
}

// The loops run to the catalogs' own counts, so each local array must list at least that many
// entries. A row added to a catalog needs its text here, and for rewards and areas its code too,
// in the same change.
TEST(Catalogs, ShortCatalogsInFullAndTheCodeTables) {
  const std::string objectives[] = {Sjis(u8"私を助けて"), Sjis(u8"○○○を助けて"), Sjis(u8"○○○まで連れてって"),
                                    Sjis(u8"アイテムを探して"), Sjis(u8"アイテムを届けて")};
  for (int i = 0; i < kObjectiveRows; ++i) EXPECT_EQ(ObjectiveCatalog[i], objectives[i]);
  const std::string rewards[] = {Sjis(u8"ポケ"), Sjis(u8"ポケその他"), Sjis(u8"アイテム"), Sjis(u8"アイテムその他"),
                                 Sjis(u8"ともだちエリア")};
  for (int i = 0; i < kRewardTypeRows; ++i) EXPECT_EQ(RewardTypeCatalog[i], rewards[i]);
  const std::string areas[] = {Sjis(u8"つくよみの山"), Sjis(u8"あおぞら草原"), Sjis(u8"龍の洞窟"), Sjis(u8"岩石の洞窟")};
  for (int i = 0; i < kRewardAreaRows; ++i) EXPECT_EQ(RewardAreaCatalog[i], areas[i]);
  // List rows and reward codes part after row 1: row 2, "アイテム", stands for code 7, not 2.
  // PaymentName gives that same name for code 7.
  const int32_t codes[] = {0, 1, 7, 8, 9};
  for (int i = 0; i < kRewardTypeRows; ++i) EXPECT_EQ(RewardCodeTable[i], codes[i]);
  // These are the codes by which RewardAreaName finds an area, in the order of the list rows: row
  // 0 is code 10, row 3 is code 36.
  const int32_t areaCodes[] = {10, 14, 35, 36};
  for (int i = 0; i < kRewardAreaRows; ++i) EXPECT_EQ(AreaCodeTable[i], areaCodes[i]);
}

TEST(Catalogs, TellingRowsOfTheLongCatalogs) {
  struct Row {
    const char* const* catalog;
    int32_t index;
    std::string text;
  };
  // Some texts occur twice, such as species 412 and 423 or 413 and 415, so a row number cannot be
  // recovered from its text alone. Spellings and digit widths are compared byte for byte: "木の枝１０コ"
  // has full-width digits, "10万ボルト" has ASCII ones. Species 423, item 239 and dungeon 97 are also
  // the last values that DecodeMail accepts.
  const Row rows[] = {
      {SpeciesCatalog, 0, Sjis(u8"■■■か")}, {SpeciesCatalog, 1, Sjis(u8"フシギダネ")}, {SpeciesCatalog, 2, Sjis(u8"フシギソウ")},
      {SpeciesCatalog, 29, Sjis(u8"ニドラン♀")}, {SpeciesCatalog, 32, Sjis(u8"ニドラン♂")}, {SpeciesCatalog, 201, Sjis(u8"アンノーンA")},
      {SpeciesCatalog, 226, Sjis(u8"アンノーンZ")}, {SpeciesCatalog, 258, Sjis(u8"ポリゴン2")},
      {SpeciesCatalog, 376, Sjis(u8"ポワルン（ノーマル）")}, {SpeciesCatalog, 377, Sjis(u8"ポワルン（曇り）")},
      {SpeciesCatalog, 378, Sjis(u8"ポワルン（晴れ）")}, {SpeciesCatalog, 379, Sjis(u8"ポワルン（雨）")},
      {SpeciesCatalog, 412, Sjis(u8"レックウザ")}, {SpeciesCatalog, 413, Sjis(u8"ジラーチ")},
      {SpeciesCatalog, 414, Sjis(u8"デオキシス（ノーマル）")}, {SpeciesCatalog, 415, Sjis(u8"ジラーチ")},
      {SpeciesCatalog, 416, Sjis(u8"アンノーン？")}, {SpeciesCatalog, 417, Sjis(u8"デオキシス（アタック）")},
      {SpeciesCatalog, 418, Sjis(u8"デオキシス（ディフェンス）")}, {SpeciesCatalog, 419, Sjis(u8"デオキシス（スピード）")},
      {SpeciesCatalog, 420, Sjis(u8"ゴンベ")}, {SpeciesCatalog, 421, Sjis(u8"なにか")}, {SpeciesCatalog, 422, Sjis(u8"せきぞう")},
      {SpeciesCatalog, 423, Sjis(u8"レックウザ")},
      {ItemCatalog, 0, Sjis(u8"なし")}, {ItemCatalog, 1, Sjis(u8"木の枝１０コ")}, {ItemCatalog, 2, Sjis(u8"鉄のトゲ１０コ")},
      {ItemCatalog, 48, Sjis(u8"太陽のリボン")}, {ItemCatalog, 50, Sjis(u8"指輪Ｄ")}, {ItemCatalog, 51, Sjis(u8"指輪Ｅ")},
      {ItemCatalog, 52, Sjis(u8"指輪Ｆ")}, {ItemCatalog, 55, Sjis(u8"オレンの実")}, {ItemCatalog, 67, Sjis(u8"クラボの実")},
      {ItemCatalog, 77, Sjis(u8"ピーピーマックス")}, {ItemCatalog, 105, Sjis(u8"４ポケ")}, {ItemCatalog, 123, Sjis(u8"カギ")},
      {ItemCatalog, 124, Sjis(u8"使用後マシン")}, {ItemCatalog, 148, Sjis(u8"10万ボルト")}, {ItemCatalog, 236, Sjis(u8"予備玉")},
      {ItemCatalog, 237, Sjis(u8"Ｇマシン６")}, {ItemCatalog, 238, Sjis(u8"Ｇマシン７")}, {ItemCatalog, 239, Sjis(u8"Ｇマシン８")},
      {DungeonCatalog, 0, Sjis(u8"ちいさなもり")}, {DungeonCatalog, 1, Sjis(u8"でんじはのどうくつ")}, {DungeonCatalog, 2, Sjis(u8"ハガネやま")},
      {DungeonCatalog, 6, Sjis(u8"ライメイのやま　さんちょう")}, {DungeonCatalog, 10, Sjis(u8"ほのおのやま　さんちょう")},
      {DungeonCatalog, 12, Sjis(u8"じゅひょうのもり　おくち")}, {DungeonCatalog, 14, Sjis(u8"ひょうせいつのれいほう　おくち")},
      {DungeonCatalog, 16, Sjis(u8"マグマのちてい　さいかそう")}, {DungeonCatalog, 18, Sjis(u8"てんくうのとう　さいじょうかい")},
      {DungeonCatalog, 22, Sjis(u8"ひょうせつのれいほう　おくち")}, {DungeonCatalog, 24, Sjis(u8"ボス３")},
      {DungeonCatalog, 25, Sjis(u8"ボス４")}, {DungeonCatalog, 30, Sjis(u8"ボス９")}, {DungeonCatalog, 39, Sjis(u8"ふしぎなうみ")},
      {DungeonCatalog, 45, Sjis(u8"ふしぎのうみ")}, {DungeonCatalog, 46, Sjis(u8"げんそうかいきょう")},
      {DungeonCatalog, 49, Sjis(u8"オートパイロット")}, {DungeonCatalog, 50, "D50"}, {DungeonCatalog, 51, "D51"},
      {DungeonCatalog, 53, Sjis(u8"とおぼえのもり")}, {DungeonCatalog, 54, "D54"}, {DungeonCatalog, 55, Sjis(u8"げんそうかいきょう")},
      {DungeonCatalog, 61, "D61"}, {DungeonCatalog, 64, "---"}, {DungeonCatalog, 65, "---"},
      {DungeonCatalog, 67, Sjis(u8"じゅひょうのもり　おくち")}, {DungeonCatalog, 68, Sjis(u8"とおぼえのもり")},
      {DungeonCatalog, 71, Sjis(u8"きゅうじょたいきち")}, {DungeonCatalog, 72, Sjis(u8"きゅうじょたいきち")},
      {DungeonCatalog, 73, "****agb-slot"}, {DungeonCatalog, 75, Sjis(u8"ノーマルのま")}, {DungeonCatalog, 91, Sjis(u8"はがねのま")},
      {DungeonCatalog, 95, Sjis(u8"チームゴロゴロ")}, {DungeonCatalog, 96, Sjis(u8"きゅうじょたいきち２")},
      {DungeonCatalog, 97, Sjis(u8"きゅうじょたいのま")},
  };
  // One side is a std::string, so this compares contents. The message gives only the row number;
  // the expected text shows which catalog it belongs to.
  for (const Row& r : rows) EXPECT_EQ(r.catalog[r.index], r.text) << "row " << r.index;
  // Both sides are plain pointers, so EXPECT_EQ would compare addresses; EXPECT_STREQ compares the
  // texts.
  EXPECT_STREQ(DungeonCatalog[69], DungeonCatalog[70]);
  for (int i = 1; i <= 8; ++i) {
    // "１０コ" is three double-byte characters, hence the last 6 bytes. A row shorter than that would
    // make the offset wrap round, and substr would throw and fail the test.
    const std::string row = ItemCatalog[i];
    EXPECT_EQ(row.substr(row.size() - 6), Sjis(u8"１０コ")) << i;
  }
  for (int i = 75; i <= 91; ++i) {
    const std::string row = DungeonCatalog[i];
    // "のま" takes 4 bytes: "はがねのま" has 10, so the comparison starts at byte 6.
    EXPECT_EQ(row.substr(row.size() - 4), Sjis(u8"のま")) << i;
  }
  // Here the common part comes first: "チーム" is the opening 6 bytes of rows 92 to 95.
  for (int i = 92; i <= 95; ++i) EXPECT_EQ(std::string(DungeonCatalog[i]).substr(0, 6), Sjis(u8"チーム")) << i;
}

}  // namespace
}  // namespace quorvel
