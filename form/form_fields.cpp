// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "form/form_fields.h"

#include "catalogs/catalogs.h"
#include "codec/game_facts.h"

namespace quorvel {
namespace {

// Both ends are inclusive, so a list of n rows ends at n - 1: 11 rows give {0, 10}.
constexpr NumberRange RowsOf(int32_t rows) { return {0, rows - 1}; }

// The enumerator's value is the index, so kTypedNumberFields has to stay in the order of
// TypedNumber.
constexpr const TypedNumberField* Typed(TypedNumber number) { return &kTypedNumberFields[static_cast<int>(number)]; }

// The reward code of a reward-type row; -1, which pays nothing, for a row outside the list.
int32_t RewardCodeOfRow(int32_t row) { return row >= 0 && row < kRewardTypeRows ? RewardCodeTable[row] : -1; }

}  // namespace

// FieldInfo indexes this table by the FormField value, so an entry out of enum order would hand
// callers another field's data. A missing entry would still compile: the array's last element
// would be zeroed, with null member pointers that WithTypedNumbers or FieldsReadOtherwise could go
// through. The two reward lists with a null record are those for which MailFieldsFromForm stores a
// code from a table instead of the row, so comparing row with record would mean nothing.
const FormFieldInfo kFormFields[kFormFieldCount] = {
    {FormField::kObjective, "objective", u8"目的", FieldKind::kList, ObjectiveCatalog, kObjectiveRows,
     RowsOf(kObjectiveRows), &MailFormState::m_nObjective, &MailFields::objective, nullptr},
    {FormField::kClient, "client", u8"依頼主", FieldKind::kList, SpeciesCatalog, kSpeciesRows, RowsOf(kSpeciesRows),
     &MailFormState::m_nClient, &MailFields::client, nullptr},
    {FormField::kTarget, "target", u8"救助対象", FieldKind::kList, SpeciesCatalog, kSpeciesRows,
     RowsOf(kSpeciesRows), &MailFormState::m_nTarget, &MailFields::target, nullptr},
    {FormField::kItem, "item", u8"探す／届けるアイテム", FieldKind::kList, ItemCatalog, kItemRows, RowsOf(kItemRows),
     &MailFormState::m_nItem, &MailFields::item, nullptr},
    {FormField::kRewardType, "rewardType", u8"報酬の種類", FieldKind::kList, RewardTypeCatalog, kRewardTypeRows,
     RowsOf(kRewardTypeRows), &MailFormState::m_nRewardType, nullptr, nullptr},
    {FormField::kRewardItem, "rewardItem", u8"報酬アイテム", FieldKind::kList, ItemCatalog, kItemRows,
     RowsOf(kItemRows), &MailFormState::m_nRewardItem, &MailFields::rewardItem, nullptr},
    {FormField::kRewardArea, "rewardArea", u8"報酬エリア", FieldKind::kList, RewardAreaCatalog, kRewardAreaRows,
     RowsOf(kRewardAreaRows), &MailFormState::m_nRewardArea, nullptr, nullptr},
    {FormField::kDungeon, "dungeon", u8"ダンジョン", FieldKind::kList, DungeonCatalog, kDungeonRows,
     RowsOf(kDungeonRows), &MailFormState::m_nDungeon, &MailFields::dungeon, nullptr},
    {FormField::kFloor, "floor", u8"フロア", FieldKind::kNumber, nullptr, 0, kFloorRange, &MailFormState::m_nFloor,
     &MailFields::floor, Typed(TypedNumber::Floor)},
    {FormField::kMailText, "mailText", u8"文面", FieldKind::kHiddenModeNumber, nullptr, 0, kMailTextRange,
     &MailFormState::m_nMailText, &MailFields::mailText, Typed(TypedNumber::MailText)},
    {FormField::kMailId, "mailId", u8"ID", FieldKind::kHiddenModeNumber, nullptr, 0, kMailIdRange,
     &MailFormState::m_nMailId, &MailFields::mailId, Typed(TypedNumber::MailId)},
};

// The answer depends on the objective, the reward type and hidden mode, never on a typed number.
// WithTypedNumbers relies on that, since it calls this while it is overwriting the numbers one by
// one.
bool FieldEnabled(const MailFormState& form, FormField field) {
  switch (field) {
    case FormField::kTarget:
      return NamesTarget(form.m_nObjective);
    case FormField::kItem:
      return AsksForItem(form.m_nObjective);
    case FormField::kRewardItem: {
      // The form offers the item where it is the whole reward; with money it packs the row of no
      // item.
      const int32_t code = RewardCodeOfRow(form.m_nRewardType);
      // A code that pays both money and an item gives false, and MailFieldsFromForm then writes
      // kItemWhenNoMissionItem whatever row the form holds.
      return PaysRewardItem(code) && !PaysMoney(code);
    }
    case FormField::kRewardArea:
      return RewardCodeOfRow(form.m_nRewardType) == kFriendAreaRewardCode;
    case FormField::kMailText:
    case FormField::kMailId:
      // Any nonzero value counts as hidden mode, not just 1.
      return form.m_bHiddenMode != 0;
    default:
      // A field added to FormField without a case of its own lands here and counts in every form.
      return true;
  }
}

}  // namespace quorvel
