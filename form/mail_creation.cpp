#include "form/mail_creation.h"

#include <algorithm>
#include <functional>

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
  creation.read = UnpackMail(creation.symbols);
  creation.verdict = JudgeCreatedMission(creation.record);
  return creation;
}

std::vector<FormField> FieldsReadOtherwise(const MailCreation& creation) {
  std::vector<FormField> fields;
  for (const FormFieldInfo& field : kFormFields) {
    if (field.record != nullptr && creation.read.*field.record != creation.record.*field.record) {
      fields.push_back(field.id);
    }
  }
  // Members of one object compare by address in the order the struct declares them.
  const auto inRecord = [&creation](FormField field) { return &(creation.record.*FieldInfo(field).record); };
  std::sort(fields.begin(), fields.end(),
            [&](FormField a, FormField b) { return std::less<const int32_t*>()(inRecord(a), inRecord(b)); });
  return fields;
}

std::string CreationStatusLine(const MailCreation& creation) {
  return VerdictLine(creation.verdict, creation.record, false);
}

}  // namespace quorvel
