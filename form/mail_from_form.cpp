#include "form/mail_from_form.h"

#include "catalogs/catalogs.h"
#include "form/form_fields.h"

namespace quorvel {
namespace {

// The entry of a code table for a row; a row outside the table reads as the first row, the form's
// start row, so that a caller's bad row never reads memory beside the table.
template <int32_t kRows>
int32_t CodeOfRow(const int32_t (&table)[kRows], int32_t row) {
  return row >= 0 && row < kRows ? table[row] : table[0];
}

}  // namespace

MailFields MailFieldsFromForm(const MailFormState& form) {
  MailFields f;
  f.objective = form.m_nObjective;
  f.specialFlag = 0;
  f.client = form.m_nClient;
  // A mission without a rescue target of its own rescues its client.
  f.target = FieldEnabled(form, FormField::kTarget) ? form.m_nTarget : form.m_nClient;
  f.item = FieldEnabled(form, FormField::kItem) ? form.m_nItem : kItemWhenNoMissionItem;

  f.rewardCode = CodeOfRow(RewardCodeTable, form.m_nRewardType);
  const bool paysItem = FieldEnabled(form, FormField::kRewardItem);
  const bool paysArea = FieldEnabled(form, FormField::kRewardArea);
  f.rewardItem = paysItem ? form.m_nRewardItem : paysArea ? kItemWithFriendArea : kItemWhenNoMissionItem;
  f.rewardArea = paysArea ? CodeOfRow(AreaCodeTable, form.m_nRewardArea) : 0;

  f.mailText = form.m_nMailText;
  f.mailId = form.m_nMailId;
  f.dungeon = form.m_nDungeon;
  f.floor = form.m_nFloor;
  return f;
}

}  // namespace quorvel
