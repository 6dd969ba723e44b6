// The analysis report: its names for payments and areas, and its text byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_report.h"

namespace quorvel {
namespace {

TEST(PaymentName, NamesEveryRewardCodeAsTheReportDoes) {
  const char* const expected[kPaymentCodes] = {"ポケ", "ポケその他", "アイテム", "アイテムその他", "???",
                                               "ポケ", "ポケその他", "アイテム", "アイテムその他", "ともだちエリア"};
  for (int32_t code = 0; code < kPaymentCodes; ++code) {
    EXPECT_STREQ(PaymentName(code), expected[code]) << code;
  }
  // Codes 5-8 repeat 0-3; only 4 is unknown.
  for (int32_t code = 5; code <= 8; ++code) EXPECT_STREQ(PaymentName(code), PaymentName(code - 5));
  EXPECT_STREQ(PaymentName(-1), "???");
  EXPECT_STREQ(PaymentName(10), "???");
}

TEST(RewardAreaName, NamesTheFourAreasAndNoneForAnyOtherCode) {
  EXPECT_STREQ(RewardAreaName(10), "つくよみの山");
  EXPECT_STREQ(RewardAreaName(14), "青空草原");  // the list says "あおぞら草原"; the report does not
  EXPECT_STREQ(RewardAreaName(35), "龍の洞窟");
  EXPECT_STREQ(RewardAreaName(36), "岩石の洞窟");
  for (int32_t code : {0, 1, 9, 11, 13, 15, 34, 37, 63, -1}) {
    EXPECT_STREQ(RewardAreaName(code), "（なし）") << code;
  }
}

TEST(FormatMailReport, GivesTheFourteenLinesByteForByte) {
  const auto decoded = DecodeMail("OOF0け 0#X1TOO >O1OO");
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(FormatMailReport(decoded->fields, decoded->echoLine, CatalogRowTexts(decoded->fields)),
            "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００\n"
            "目的：私を助けて\n"
            "特殊任務フラグ：0\n"
            "依頼主：フシギダネ\n"
            "救助対象：フシギダネ\n"
            "依頼アイテム：太陽のリボン\n"
            "支払方法：ポケ\n"
            "報酬アイテム：太陽のリボン\n"
            "報酬エリア：（なし）\n"
            "文面：0\n"
            "ID：0\n"
            "ダンジョン：ちいさなもり\n"
            "フロア：3\n"
            "チェックサム：172\n");
}

// The row texts come from the caller (the window's lists), each in its own line.
TEST(FormatMailReport, PutsEachValueOnItsOwnLine) {
  MailFields f{4, 15, 423, 300, 239, 4, 77, 14, 255, 65535, 97, 127, 255};
  const ReportRowTexts rows{"OBJ", "CLIENT", "TARGET", "ITEM", "REWARD", "DUNGEON"};
  EXPECT_EQ(FormatMailReport(f, "ECHO", rows),
            "ECHO\n"
            "目的：OBJ\n"
            "特殊任務フラグ：15\n"
            "依頼主：CLIENT\n"
            "救助対象：TARGET\n"
            "依頼アイテム：ITEM\n"
            "支払方法：???\n"
            "報酬アイテム：REWARD\n"
            "報酬エリア：青空草原\n"
            "文面：255\n"
            "ID：65535\n"
            "ダンジョン：DUNGEON\n"
            "フロア：127\n"
            "チェックサム：255\n");
}

TEST(CatalogRowTexts, NamesTheRowsOfTheLastAcceptedValues) {
  MailFields f{4, 0, 423, 412, 239, 9, 0, 0, 0, 0, 97, 0, 0};
  const ReportRowTexts rows = CatalogRowTexts(f);
  EXPECT_EQ(rows.objective, "アイテムを届けて");
  EXPECT_EQ(rows.client, "レックウザ");
  EXPECT_EQ(rows.target, "レックウザ");  // rows 412 and 423 read alike
  EXPECT_EQ(rows.item, "Ｇマシン８");
  EXPECT_EQ(rows.rewardItem, "なし");
  EXPECT_EQ(rows.dungeon, "きゅうじょたいのま");
}

}  // namespace
}  // namespace quorvel
