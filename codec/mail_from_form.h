// From what the mission form shows to the record that a password carries.
#pragma once

#include "codec/mail_fields.h"

namespace quorvel {

// The form's field state: list rows, the three typed numbers, and the hidden-mode flag. The values
// here are the form's start state. The main window keeps one of these as its own members.
struct MailFormState {
  int32_t m_bHiddenMode = 0;
  int32_t m_nObjective = 0;
  int32_t m_nClient = 1;
  int32_t m_nTarget = 1;
  int32_t m_nItem = 55;
  int32_t m_nRewardType = 0;
  int32_t m_nRewardItem = 67;
  int32_t m_nRewardArea = 0;
  int32_t m_nMailText = 0;
  int32_t m_nMailId = 0;
  int32_t m_nDungeon = 0;
  int32_t m_nFloor = 3;
};

// Chooses target, item, reward item and area by the objective and the reward code; rows that the
// current objective or reward type switched off never reach the record. A reward-type or
// reward-area row outside its code table reads as row 0, the form's start row. The checksum is left
// 0: EncodeMail computes it.
MailFields MailFieldsFromForm(const MailFormState& form);

}  // namespace quorvel
