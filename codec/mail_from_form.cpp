#include "codec/mail_from_form.h"

#include "catalogs/catalogs.h"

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
  const bool carriesTarget = form.m_nObjective == 1 || form.m_nObjective == 2;
  f.target = carriesTarget ? form.m_nTarget : form.m_nClient;
  const bool carriesItem = form.m_nObjective == 3 || form.m_nObjective == 4;
  f.item = carriesItem ? form.m_nItem : kItemWhenNoMissionItem;

  f.rewardCode = CodeOfRow(RewardCodeTable, form.m_nRewardType);
  switch (f.rewardCode) {
    case 7:
    case 8:
      f.rewardItem = form.m_nRewardItem;
      break;
    case 9:
      f.rewardItem = kItemWithFriendArea;
      break;
    default:
      f.rewardItem = kItemWhenNoMissionItem;
      break;
  }
  f.rewardArea = f.rewardCode == 9 ? CodeOfRow(AreaCodeTable, form.m_nRewardArea) : 0;

  f.mailText = form.m_nMailText;
  f.mailId = form.m_nMailId;
  f.dungeon = form.m_nDungeon;
  f.floor = form.m_nFloor;
  return f;
}

}  // namespace quorvel
