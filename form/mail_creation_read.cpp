// Apart from CreateMail, so that a program that never names these fields does not carry them.
#include <algorithm>
#include <functional>

#include "form/mail_creation.h"

namespace quorvel {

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

}  // namespace quorvel
