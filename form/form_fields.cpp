// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "form/form_fields.h"

#include "catalogs/catalogs.h"

namespace quorvel {
namespace {

// Both ends are included: a catalog of 10 rows gives 0..9.
constexpr NumberRange RowsOf(int32_t rows) { return {0, rows - 1}; }

}  // namespace

// FieldInfo indexes this table by the enum value without looking at the id, so a row out of
// FormField order would hand callers another field's label, catalog and member. Client and target
// share one catalog, as do the two item fields, so an index names the same row in either. The
// member pointer lets code that walks the table read or set a field in any MailFormState.
const FormFieldInfo kFormFields[kFormFieldCount] = {
    {FormField::kObjective, "objective", u8"目的", FieldKind::kList, ObjectiveCatalog, kObjectiveRows,
     RowsOf(kObjectiveRows), &MailFormState::m_nObjective},
    {FormField::kClient, "client", u8"依頼主", FieldKind::kList, SpeciesCatalog, kSpeciesRows, RowsOf(kSpeciesRows),
     &MailFormState::m_nClient},
    {FormField::kTarget, "target", u8"救助対象", FieldKind::kList, SpeciesCatalog, kSpeciesRows,
     RowsOf(kSpeciesRows), &MailFormState::m_nTarget},
    {FormField::kItem, "item", u8"探す／届けるアイテム", FieldKind::kList, ItemCatalog, kItemRows, RowsOf(kItemRows),
     &MailFormState::m_nItem},
    {FormField::kRewardType, "rewardType", u8"報酬の種類", FieldKind::kList, RewardTypeCatalog, kRewardTypeRows,
     RowsOf(kRewardTypeRows), &MailFormState::m_nRewardType},
    {FormField::kRewardItem, "rewardItem", u8"報酬アイテム", FieldKind::kList, ItemCatalog, kItemRows,
     RowsOf(kItemRows), &MailFormState::m_nRewardItem},
    {FormField::kRewardArea, "rewardArea", u8"報酬エリア", FieldKind::kList, RewardAreaCatalog, kRewardAreaRows,
     RowsOf(kRewardAreaRows), &MailFormState::m_nRewardArea},
    {FormField::kDungeon, "dungeon", u8"ダンジョン", FieldKind::kList, DungeonCatalog, kDungeonRows,
     RowsOf(kDungeonRows), &MailFormState::m_nDungeon},
    {FormField::kFloor, "floor", u8"フロア", FieldKind::kNumber, nullptr, 0, kFloorRange, &MailFormState::m_nFloor},
    {FormField::kMailText, "mailText", u8"文面", FieldKind::kHiddenModeNumber, nullptr, 0, kMailTextRange,
     &MailFormState::m_nMailText},
    {FormField::kMailId, "mailId", u8"ID", FieldKind::kHiddenModeNumber, nullptr, 0, kMailIdRange,
     &MailFormState::m_nMailId},
};

// The answer depends only on the objective, the reward type and the hidden mode flag; the field's
// own value is never looked at.
bool FieldEnabled(const MailFormState& form, FormField field) {
  switch (field) {
    case FormField::kTarget:
      // These numbers are rows of the objective list, so reordering that catalog means changing
      // them here too.
      return form.m_nObjective == 1 || form.m_nObjective == 2;
    case FormField::kItem:
      return form.m_nObjective == 3 || form.m_nObjective == 4;
    case FormField::kRewardItem:
      return form.m_nRewardType == 2 || form.m_nRewardType == 3;
    case FormField::kRewardArea:
      // This is a row of the reward type list, not a reward code: the friend area is row 4 here
      // but code 9 in the mail summary.
      return form.m_nRewardType == 4;
    case FormField::kMailText:
    case FormField::kMailId:
      return form.m_bHiddenMode != 0;
    // A field added to the enum without a case of its own counts as enabled.
    default:
      return true;
  }
}

}  // namespace quorvel
