// From what the mission form shows to the record that a password carries.
#pragma once

#include "codec/mail_fields.h"
#include "form/mail_form.h"

namespace quorvel {

// Chooses target, item, reward item and area by the form's enable decision (FieldEnabled): rows of
// fields that the objective or the reward type switched off never reach the record. A reward-type
// or reward-area row outside its code table reads as row 0, the form's start row. 文面 and ID are
// taken as the state holds them (0 outside hidden mode). The checksum is left 0: EncodeMail
// computes it.
MailFields MailFieldsFromForm(const MailFormState& form);

}  // namespace quorvel
