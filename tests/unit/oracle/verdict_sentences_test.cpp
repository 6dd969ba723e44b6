// The form's verdict in two cases the other tests leave out: a find-item mission is ranked by the
// non-escort column of validity/data/dungeon_floors.tsv (ちいさなもり floor 3: E, where the escort
// column has D), and an accepted mission whose rescue target is row 0 says so.
#include <gtest/gtest.h>

#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

TEST(VerdictSentences, RankOfAFindMissionAndATargetOfRowZero) {
  struct Case {
    const char* name;
    MailFormState form;
    const char8_t* verdict;
  };
  const Case cases[] = {
      {"find item 55 paid with a friend area", {.m_nObjective = 3, .m_nItem = 55, .m_nRewardType = 4},
       u8"判定：×　ちいさなもり３階の依頼はランクＥなので、\nともだちエリアはもらえません。"},
      {"rescue of target row 0", {.m_nObjective = 1, .m_nTarget = 0},
       u8"判定：○　受け付けますが、救助対象が０番の「■■■か」です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CreatedMissionLine(MailFieldsFromForm(c.form)), Sjis(c.verdict));
  }
}

}  // namespace
}  // namespace quorvel
