// The form's field table and its one enable decision: what each field is, what it offers, and
// whether it counts towards the mission. The window, the page and the console program build their
// forms from this table.
#pragma once

#include <cstdint>

#include "codec/game_facts.h"
#include "codec/mail_fields.h"
#include "form/mail_form.h"
#include "form/number_ranges.h"

namespace quorvel {

enum class FieldKind : int32_t {
  kList,              // a drop-down list of catalog rows; a row's index is what the password carries
  kNumber,            // a typed number with arrows
  kHiddenModeNumber,  // a typed number that the form shows and reads only in hidden mode
};

struct FormFieldInfo {
  FormField id;
  const char* name;   // the field's name in the page's ids and the console program's records
  const char* label;  // Shift-JIS: the label the form shows beside it
  FieldKind kind;
  const char* const* rows;  // lists: the catalog, in row order; numbers: nullptr
  int32_t rowCount;         // lists: the catalog's rows; numbers: 0
  NumberRange range;        // numbers: what the arrows keep to; lists: {0, rowCount - 1}
  int32_t MailFormState::*member;  // where the form keeps the row or the number
  // Where the mission's record holds the row or the number as the form has it (where the field
  // counts); nullptr where the record holds a code of the row instead (報酬の種類, 報酬エリア).
  int32_t MailFields::*record;
  // Typed numbers: the password's facts of the number (its bits, its place in the verdict), whose
  // record member is `record`; lists: nullptr.
  const TypedNumberField* typed;
};

// In FormField order, so kFormFields[i].id == FormField(i).
extern const FormFieldInfo kFormFields[kFormFieldCount];

inline const FormFieldInfo& FieldInfo(FormField field) { return kFormFields[static_cast<int32_t>(field)]; }

// Whether a field counts towards the mission as the form stands: the objective switches the rescue
// target (objectives 1 and 2) or the item (3 and 4) on, the reward type the reward item (types 2
// and 3) or the friend area (4); 文面 and ID count only in hidden mode; every other field always.
// A row outside every rule (another program's, or a caller's bad one) switches nothing on.
bool FieldEnabled(const MailFormState& form, FormField field);

}  // namespace quorvel
