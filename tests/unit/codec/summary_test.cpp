// The one-line summary: each objective's request, the floor, and each kind of reward.
#include <gtest/gtest.h>

#include <string>

#include "codec/mail_summary.h"
#include "tests/support/shift_jis_text.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// Rows: species 1 フシギダネ, 4 ヒトカゲ; items 55 オレンの実, 82 リンゴ; dungeons 0 ちいさなもり,
// 2 ハガネやま.
MailFields Mission(int32_t objective, int32_t target, int32_t item, int32_t rewardCode, int32_t rewardItem,
                   int32_t rewardArea, int32_t dungeon, int32_t floor) {
  MailFields f;
  f.objective = objective;
  f.client = 1;
  f.target = target;
  f.item = item;
  f.rewardCode = rewardCode;
  f.rewardItem = rewardItem;
  f.rewardArea = rewardArea;
  f.dungeon = dungeon;
  f.floor = floor;
  return f;
}

TEST(MailSummary, NamesTheRequestTheFloorAndTheReward) {
  const struct {
    MailFields fields;
    const char8_t* expected;
  } cases[] = {
      {Mission(0, 1, 48, 0, 48, 0, 0, 3), u8"フシギダネ「私を助けて」　ちいさなもり 3F　お礼：ポケ"},
      {Mission(1, 4, 48, 7, 55, 0, 2, 12), u8"フシギダネ「ヒトカゲを助けて」　ハガネやま 12F　お礼：アイテム（オレンの実）"},
      {Mission(2, 4, 48, 8, 82, 0, 0, 1), u8"フシギダネ「ヒトカゲまで連れてって」　ちいさなもり 1F　お礼：アイテムその他（リンゴ）"},
      {Mission(3, 1, 82, 1, 55, 0, 0, 0), u8"フシギダネ「アイテムを探して」（リンゴ）　ちいさなもり 0F　お礼：ポケその他（オレンの実）"},
      {Mission(4, 1, 55, 9, 77, 14, 0, 127), u8"フシギダネ「アイテムを届けて」（オレンの実）　ちいさなもり 127F　お礼：ともだちエリア（青空草原）"},
      {Mission(0, 1, 48, 4, 55, 0, 0, 3), u8"フシギダネ「私を助けて」　ちいさなもり 3F　お礼：???"},
      {Mission(0, 1, 48, 9, 55, 1, 0, 3), u8"フシギダネ「私を助けて」　ちいさなもり 3F　お礼：ともだちエリア（なし）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MailSummary(c.fields), Sjis(c.expected)) << Sjis(c.expected);
  }
}

// The rows come from the caller, as the report's do, and the summary is one line.
TEST(MailSummary, TakesTheCallersRowTexts) {
  const ReportRowTexts rows{"OBJ", "CLIENT", "TARGET", "ITEM", "REWARD", "DUNGEON"};
  EXPECT_EQ(MailSummary(Mission(3, 1, 82, 2, 55, 0, 0, 7), rows),
            Sjis(u8"CLIENT「OBJ」（ITEM）　DUNGEON 7F　お礼：アイテム（REWARD）"));
  // The target takes the placeholder's place wherever the row has it.
  ReportRowTexts placeholder = rows;
  placeholder.objective = Sjis(u8"まず○○○を");
  EXPECT_EQ(MailSummary(Mission(1, 4, 48, 0, 48, 0, 0, 2), placeholder),
            Sjis(u8"CLIENT「まずTARGETを」　DUNGEON 2F　お礼：ポケ"));
}

// The summary names the reward item exactly where the game's own table says the code pays it.
TEST(MailSummary, NamesTheRewardItemWhereTheGamePaysIt) {
  const std::string item = Sjis(u8"オレンの実");
  for (const RewardCodeRule& rule : kRewardCodeRules) {
    if (rule.code >= kPaymentCodes) continue;  // the decoder lets no other code through
    const std::string summary = MailSummary(Mission(0, 1, 48, rule.code, 55, 0, 0, 3));
    EXPECT_EQ(summary.find(item) != std::string::npos, rule.paysRewardItem) << rule.code;
  }
}

}  // namespace
}  // namespace quorvel
