// The create command as one step: the form in; out, the record it makes, the password, what the
// game reads from that password and the game's verdict. The window, the page and the console
// program all create through this; their texts (the window's status line, the console's one line)
// are formatters over the result.
#pragma once

#include <string>
#include <vector>

#include "codec/mail_fields.h"
#include "codec/password_text.h"
#include "form/form_fields.h"
#include "form/mail_form.h"
#include "validity/mission_verdict.h"

namespace quorvel {

struct MailCreation {
  MailFields record;       // the form's record (MailFieldsFromForm), checksum 0: what the verdict speaks of
  MailSymbols symbols;     // the password's symbols
  PasswordText password;   // Shift-JIS, 19 characters
  MailFields read;         // what the game reads from the password, stored checksum included
  MissionVerdict verdict;  // the game's, on the password; unfitNumbers names typed numbers it cannot hold
};

MailCreation CreateMail(const MailFormState& form);

// The form's fields whose row or number the game reads from the password otherwise than the
// record holds it: a typed number wider than its bits spills into the field after it in the record
// (文面 into the ID, the ID into the dungeon), so they come in the record's order.
std::vector<FormField> FieldsReadOtherwise(const MailCreation& creation);

// The window's status line for it (Shift-JIS, VerdictLine).
std::string CreationStatusLine(const MailCreation& creation);

}  // namespace quorvel
