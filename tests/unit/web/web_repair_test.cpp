// The page's repair request: UTF-8 in and out, and the changed characters placed in the 19-character
// text, past the separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/shift_jis_text.h"
#include "web/binding/web_repair.h"

namespace quorvel {
namespace {

const WebRepairCandidate* Find(const WebRepair& repair, const std::string& password) {
  for (const WebRepairCandidate& c : repair.candidates) {
    if (c.password == password) return &c;
  }
  return nullptr;
}

TEST(WebRepair, PlacesEachKindOfEditInTheText) {
  const std::string intended = Utf8(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞");
  const struct {
    const char8_t* typed;
    std::vector<int32_t> changed;
  } cases[] = {
      {u8"００Ｆ０ケ　０ＳＸ６チ６０　Ｐ０１０＞", {4}},  // a look-alike
      // A swap: the fifth and sixth symbols stand either side of the first separator.
      {u8"００Ｆ００　けＳＸ６チ６０　Ｐ０１０＞", {4, 6}},
      {u8"00F0け 0SX6チ60 P01>", {17}},                   // a missing character
      {u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞ん", {}},  // an extra one: nothing of the text stands for it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.typed));
    const WebRepair repair = RepairTypedPassword(Utf8(c.typed), 20);
    ASSERT_EQ(repair.outcome, RepairOutcome::kCandidates);
    const WebRepairCandidate* found = Find(repair, intended);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->changed, c.changed);
    EXPECT_TRUE(found->accepted);
    EXPECT_EQ(found->summary, Utf8(u8"ピカチュウ「リザードンを助けて」　あやしいもり 5F　お礼：ポケ"));
    EXPECT_EQ(found->verdict, Utf8(u8"判定：○　解析したメール：ゲームはこの依頼を受け付けます。"));
  }
}

TEST(WebRepair, TellsWholeAndHopelessTextsApart) {
  EXPECT_EQ(RepairTypedPassword(Utf8(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞"), 5).outcome, RepairOutcome::kAlreadyValid);
  const WebRepair far = RepairTypedPassword("0000", 5);
  EXPECT_EQ(far.outcome, RepairOutcome::kTooFar);
  EXPECT_EQ(far.symbolsRead, 4);
  EXPECT_TRUE(far.candidates.empty());
}

}  // namespace
}  // namespace quorvel
