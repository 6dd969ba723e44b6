#include "codec/mail_from_form.h"

#include "catalogs/catalogs.h"

namespace quorvel {

MailFields MailFieldsFromForm(const MailFormState& form) {
  MailFields f;
  f.objective = form.m_nObjective;
  f.specialFlag = 0;
  f.client = form.m_nClient;
  const bool carriesTarget = form.m_nObjective == 1 || form.m_nObjective == 2;
  f.target = carriesTarget ? form.m_nTarget : form.m_nClient;
  const bool carriesItem = form.m_nObjective == 3 || form.m_nObjective == 4;
  f.item = carriesItem ? form.m_nItem : kItemWhenNoMissionItem;

  f.rewardCode = RewardCodeTable[form.m_nRewardType];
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
  f.rewardArea = f.rewardCode == 9 ? AreaCodeTable[form.m_nRewardArea] : 0;

  f.mailText = form.m_nMailText;
  f.mailId = form.m_nMailId;
  f.dungeon = form.m_nDungeon;
  f.floor = form.m_nFloor;
  return f;
}

}  // namespace quorvel
