// The analysis report: its names for payments and areas, and its text byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "text/shift_jis.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/start_mission.h"

namespace quorvel {
namespace {

TEST(PaymentName, NamesEveryRewardCodeAsTheReportDoes) {
  const std::string expected[kPaymentCodes] = {
      Sjis(u8"ポケ"), Sjis(u8"ポケその他"), Sjis(u8"アイテム"), Sjis(u8"アイテムその他"), "???",
      Sjis(u8"ポケ"), Sjis(u8"ポケその他"), Sjis(u8"アイテム"), Sjis(u8"アイテムその他"), Sjis(u8"ともだちエリア")};
  for (int32_t code = 0; code < kPaymentCodes; ++code) {
    EXPECT_EQ(PaymentName(code), expected[code]) << code;
  }
  // Codes 5-8 repeat 0-3; only 4 is unknown.
  for (int32_t code = 5; code <= 8; ++code) EXPECT_STREQ(PaymentName(code), PaymentName(code - 5));
  EXPECT_STREQ(PaymentName(-1), "???");
  EXPECT_STREQ(PaymentName(10), "???");
}

TEST(RewardAreaName, NamesTheFourAreasAndNoneForAnyOtherCode) {
  EXPECT_EQ(RewardAreaName(10), Sjis(u8"つくよみの山"));
  EXPECT_EQ(RewardAreaName(14), Sjis(u8"青空草原"));  // the list says "あおぞら草原"; the report does not
  EXPECT_EQ(RewardAreaName(35), Sjis(u8"龍の洞窟"));
  EXPECT_EQ(RewardAreaName(36), Sjis(u8"岩石の洞窟"));
  for (int32_t code : {0, 1, 9, 11, 13, 15, 34, 37, 63, -1}) {
    EXPECT_EQ(RewardAreaName(code), Sjis(u8"（なし）")) << code;
  }
}

TEST(FormatMailReport, GivesTheFourteenLinesByteForByte) {
  const auto decoded = DecodeMail(Sjis(u8"OOF0け 0#X1TOO >O1OO"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(FormatMailReport(decoded->fields, decoded->echoLine, CatalogRowTexts(decoded->fields)),
            Sjis(test::kStartReportUtf8));
}

// The row texts come from the caller (the window's lists), each in its own line.
TEST(FormatMailReport, PutsEachValueOnItsOwnLine) {
  MailFields f{4, 15, 423, 300, 239, 4, 77, 14, 255, 65535, 97, 127, 255};
  const ReportRowTexts rows{"OBJ", "CLIENT", "TARGET", "ITEM", "REWARD", "DUNGEON"};
  EXPECT_EQ(FormatMailReport(f, "ECHO", rows),
            Sjis(u8"ECHO\n"
            u8"目的：OBJ\n"
            u8"特殊任務フラグ：15\n"
            u8"依頼主：CLIENT\n"
            u8"救助対象：TARGET\n"
            u8"依頼アイテム：ITEM\n"
            u8"支払方法：???\n"
            u8"報酬アイテム：REWARD\n"
            u8"報酬エリア：青空草原\n"
            u8"文面：255\n"
            u8"ID：65535\n"
            u8"ダンジョン：DUNGEON\n"
            u8"フロア：127\n"
            u8"チェックサム：255\n"));
}

TEST(CatalogRowTexts, NamesTheRowsOfTheLastAcceptedValues) {
  MailFields f{4, 0, 423, 412, 239, 9, 0, 0, 0, 0, 97, 0, 0};
  const ReportRowTexts rows = CatalogRowTexts(f);
  EXPECT_EQ(rows.objective, Sjis(u8"アイテムを届けて"));
  EXPECT_EQ(rows.client, Sjis(u8"レックウザ"));
  EXPECT_EQ(rows.target, Sjis(u8"レックウザ"));  // rows 412 and 423 read alike
  EXPECT_EQ(rows.item, Sjis(u8"Ｇマシン８"));
  EXPECT_EQ(rows.rewardItem, Sjis(u8"なし"));
  EXPECT_EQ(rows.dungeon, Sjis(u8"きゅうじょたいのま"));
}

// The UTF-8 copy is the report itself in UTF-8, whatever the record: every code and row, in range
// or (for the codes the decoder lets through) out of it.
TEST(AppendMailReportUtf8, IsTheReportInUtf8) {
  std::mt19937 random(17);
  const auto pick = [&random](int32_t values) { return std::uniform_int_distribution<int32_t>(0, values - 1)(random); };
  for (int i = 0; i < 3000; ++i) {
    MailSymbols symbols;
    for (uint8_t& s : symbols) s = static_cast<uint8_t>(pick(128));
    MailFields f = UnpackMail(symbols);
    f.objective %= kObjectiveRows, f.client %= kSpeciesRows, f.target %= kSpeciesRows, f.item %= kItemRows;
    f.rewardItem %= kItemRows, f.dungeon %= kDungeonRows, f.rewardCode = pick(kPaymentCodes);
    if (i % 4 == 0) f.rewardArea = 14;
    const PasswordText echo = RenderPassword(EncodeMail(f));
    std::string out = "x";  // appended, not replaced
    AppendMailReportUtf8(out, f, Utf8FromShiftJis(echo));
    // Appended to the prefix rather than "x" + ...: mingw-w64's GCC 12 warns of a memcpy overlap in
    // that operator+ that cannot happen (-Wrestrict), and warnings are errors.
    std::string expected = "x";
    expected += Utf8FromShiftJis(FormatMailReport(f, echo, CatalogRowTexts(f)));
    ASSERT_EQ(out, expected) << i;
  }
}

}  // namespace
}  // namespace quorvel
