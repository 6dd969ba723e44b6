// The rows that a list marks as refused in its place: literal rows of each kind, and every row of
// every list held against the verdict itself, which must refuse a marked row under every form and
// take an unmarked one under some form.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "catalogs/catalogs.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "validity/mission_verdict.h"
#include "validity/row_refusal.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

struct RowCase {
  FormField list;
  int32_t row;
  RowRefusal expected;
};

TEST(RowRefusal, LiteralRowsOfEachKind) {
  const RowCase cases[] = {
      {FormField::kClient, 0, RowRefusal::Placeholder},     // ■■■か
      {FormField::kTarget, 0, RowRefusal::None},            // taken, with a note
      {FormField::kClient, 1, RowRefusal::None},
      {FormField::kClient, 14, RowRefusal::NeverClient},    // on the never-client list
      {FormField::kTarget, 14, RowRefusal::NeverRescued},
      {FormField::kClient, 202, RowRefusal::NeverClient},   // a form of row 201
      {FormField::kTarget, 25, RowRefusal::None},             // ピカチュウ
      {FormField::kTarget, 423, RowRefusal::NeverRescued},
      {FormField::kItem, 0, RowRefusal::NeverAsked},        // nothing
      {FormField::kItem, 1, RowRefusal::NeverAsked},        // a thrown item
      {FormField::kItem, 36, RowRefusal::NeverAsked},
      {FormField::kItem, 55, RowRefusal::None},
      {FormField::kRewardItem, 0, RowRefusal::None},        // paid, with a note
      {FormField::kRewardItem, 1, RowRefusal::None},
      {FormField::kRewardItem, 36, RowRefusal::NeverPaid},
      {FormField::kRewardItem, 239, RowRefusal::NeverPaid},
      {FormField::kDungeon, 0, RowRefusal::None},
      {FormField::kDungeon, 24, RowRefusal::NoMissions},
      {FormField::kDungeon, 53, RowRefusal::None},          // とおぼえのもり, and its twin:
      {FormField::kDungeon, 68, RowRefusal::NoMissions},
      {FormField::kDungeon, 62, RowRefusal::None},          // missions, but nothing delivered
      {FormField::kDungeon, 63, RowRefusal::NoMissions},
      {FormField::kDungeon, 97, RowRefusal::NoMissions},
      {FormField::kObjective, 4, RowRefusal::None},
      {FormField::kRewardType, 4, RowRefusal::None},
      {FormField::kRewardArea, 3, RowRefusal::None},
      // Not a row of its list, or no list at all.
      {FormField::kClient, -1, RowRefusal::None},
      {FormField::kClient, kSpeciesRows, RowRefusal::None},
      {FormField::kDungeon, kDungeonRows, RowRefusal::None},
      {FormField::kFloor, 0, RowRefusal::None},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(RowRefusalOf(c.list, c.row), c.expected) << FieldInfo(c.list).name << " row " << c.row;
  }
}

TEST(RowRefusal, MarksAreShortAndEmptyOnlyForNone) {
  EXPECT_EQ(RowRefusalMarkUtf8(RowRefusal::NeverClient), Utf8(u8"（依頼不可）"));
  EXPECT_EQ(RowRefusalMarkUtf8(RowRefusal::NeverRescued), Utf8(u8"（救助不可）"));
  EXPECT_EQ(RowRefusalMark(RowRefusal::NeverClient), Sjis(u8"（依頼不可）"));
  EXPECT_STREQ(RowRefusalMarkUtf8(RowRefusal::None), "");
  EXPECT_EQ(RowNumberMarkUtf8(64), Utf8(u8"（64番）"));
  EXPECT_EQ(RowNumberMark(0), Sjis(u8"（0番）"));
  EXPECT_STREQ(RowRefusalMark(RowRefusal::None), "");
  for (int kind = 1; kind <= static_cast<int>(RowRefusal::NotPaid); ++kind) {
    const std::string mark = RowRefusalMarkUtf8(static_cast<RowRefusal>(kind));
    EXPECT_FALSE(mark.empty()) << kind;
    EXPECT_LE(mark.size(), 8u * 3u) << kind;
  }
}

// Forms that between them give every row of every list a chance: each objective and reward type,
// in a dungeon and at a floor that take missions, with the fields they switch on at rows the game
// takes. A row is then set in its list and, for a dungeon, every floor of the dungeon is tried.
MailFormState BaseForm(int32_t objective, int32_t rewardType) {
  MailFormState form;
  form.m_nObjective = objective;
  form.m_nRewardType = rewardType;
  form.m_nClient = 1;
  form.m_nTarget = objective == 1 || objective == 2 ? 4 : 1;
  form.m_nItem = 55;
  form.m_nRewardItem = 67;
  form.m_nRewardArea = 0;
  form.m_nDungeon = 3;
  form.m_nFloor = 12;  // deep enough for a friend area there
  return form;
}

bool SomeFormTakes(FormField list, int32_t row) {
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    for (int32_t rewardType = 0; rewardType < kRewardTypeRows; ++rewardType) {
      MailFormState form = BaseForm(objective, rewardType);
      form.*FieldInfo(list).member = row;
      if (list == FormField::kClient && (objective == 0 || objective >= 3)) form.m_nTarget = row;
      if (!FieldEnabled(form, list)) continue;
      const DungeonRule* dungeon = FindDungeonRule(form.m_nDungeon);
      const int32_t lastFloor = list == FormField::kDungeon && dungeon != nullptr ? dungeon->lastFloor : form.m_nFloor;
      const int32_t firstFloor = list == FormField::kDungeon ? 0 : form.m_nFloor;
      for (int32_t floor = firstFloor; floor <= lastFloor; ++floor) {
        form.m_nFloor = floor;
        if (JudgeCreatedMission(MailFieldsFromForm(form)).Accepted()) return true;
      }
    }
  }
  return false;
}

// A marked row is refused whatever else the form holds: every objective and reward type, the
// target or item switched on or off, every floor, every dungeon.
bool EveryFormRefuses(FormField list, int32_t row) {
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    for (int32_t rewardType = 0; rewardType < kRewardTypeRows; ++rewardType) {
      for (int32_t dungeon = 0; dungeon < kDungeonRows; ++dungeon) {
        MailFormState form = BaseForm(objective, rewardType);
        form.m_nDungeon = dungeon;
        form.m_nFloor = 1;
        form.*FieldInfo(list).member = row;
        if (!FieldEnabled(form, list)) continue;
        if (JudgeCreatedMission(MailFieldsFromForm(form)).Accepted()) return false;
      }
    }
  }
  return true;
}

TEST(RowRefusal, EveryRowAgreesWithTheVerdict) {
  int marked = 0;
  for (int32_t i = 0; i < kFormListCount; ++i) {
    const FormFieldInfo& list = kFormFields[i];
    for (int32_t row = 0; row < list.rowCount; ++row) {
      const bool refused = RowRefusalOf(list.id, row) != RowRefusal::None;
      if (refused) {
        ++marked;
        EXPECT_TRUE(EveryFormRefuses(list.id, row)) << list.name << " row " << row << " is marked but taken";
      } else {
        EXPECT_TRUE(SomeFormTakes(list.id, row)) << list.name << " row " << row << " is unmarked but never taken";
      }
    }
  }
  // Species, items and dungeons of every kind of mark: far more than a handful.
  EXPECT_GT(marked, 150);
}

}  // namespace
}  // namespace quorvel
