// The page's fix request: the fix step's fixes with their words and, for each change, the field's
// index in the page's field table and the value a press sets.
#include <gtest/gtest.h>

#include "fix/mission_fixes.h"
#include "form/form_fields.h"
#include "tests/support/shift_jis_text.h"
#include "web/binding/web_fixes.h"

namespace quorvel {
namespace {

TEST(WebFixes, GiveEachFixItsWordsAndItsChanges) {
  MailFormState tooDeep;
  tooDeep.m_nDungeon = 2;
  tooDeep.m_nFloor = 12;
  const std::vector<WebFix> fixes = FixesOfForm(tooDeep, 5);
  const std::vector<MissionFix> core = FixMission(tooDeep, 5);
  ASSERT_EQ(fixes.size(), 5u);
  ASSERT_EQ(core.size(), 5u);
  EXPECT_EQ(fixes[0].words, Utf8(u8"フロアを８階に"));
  EXPECT_EQ(fixes[0].changes, (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(FormField::kFloor), 8}}));
  for (std::size_t i = 0; i < fixes.size(); ++i) {
    EXPECT_EQ(fixes[i].words, FixInWordsUtf8(core[i]));
    ASSERT_EQ(fixes[i].changes.size(), static_cast<std::size_t>(core[i].changeCount));
    EXPECT_EQ(kFormFields[fixes[i].changes[0].first].id, core[i].changes[0].field);
    EXPECT_EQ(fixes[i].changes[0].second, core[i].changes[0].to);
  }
  EXPECT_TRUE(FixesOfForm(MailFormState{}, 5).empty());
}

}  // namespace
}  // namespace quorvel
