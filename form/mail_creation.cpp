/*
 * Turns a form into a record, then its symbols, and derives the password and the read-back from
 * those same symbols.
 */
#include "form/mail_creation.h"

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "validity/verdict_line.h"

namespace quorvel {

MailCreation CreateMail(const MailFormState& form) {
  MailCreation creation;
  creation.record = MailFieldsFromForm(form);
  creation.symbols = EncodeMail(creation.record);
  creation.password = RenderPassword(creation.symbols);
  // Unpacking the symbols, not copying the record, lets FieldsReadOtherwise find numbers that
  // spilled.
  creation.read = UnpackMail(creation.symbols);
  creation.verdict = JudgeCreatedMission(creation.record);
  return creation;
}

std::string CreationStatusLine(const MailCreation& creation) {
  return VerdictLine(creation.verdict, creation.record, false);
}

}  // namespace quorvel
