// The main window's controls of each field of the form's table (form/form_fields.h): the list or
// edit that holds its value, the number's up-down and the label that names it, by resource id.
// The window enables, shows and hides them by the form's one enable decision, so a rule of which
// field counts lives in the core alone; the template's start states are held to it by a test.
#pragma once

#include "form/mail_form.h"
#include "ui/resources/resource.h"

namespace quorvel {

struct FieldControls {
  FormField field;
  int value;  // the list or the edit
  int spin;   // numbers: the up-down; lists: IDC_STATIC
  int label;  // IDC_STATIC where the label has no id (the window never changes it)
};

// In FormField order, as the field table.
inline constexpr FieldControls kFieldControls[kFormFieldCount] = {
    {FormField::kObjective, IDC_OBJECTIVE, IDC_STATIC, IDC_STATIC},
    {FormField::kClient, IDC_CLIENT, IDC_STATIC, IDC_STATIC},
    {FormField::kTarget, IDC_TARGET, IDC_STATIC, IDC_STATIC},
    {FormField::kItem, IDC_ITEM, IDC_STATIC, IDC_STATIC},
    {FormField::kRewardType, IDC_REWARD_TYPE, IDC_STATIC, IDC_STATIC},
    {FormField::kRewardItem, IDC_REWARD_ITEM, IDC_STATIC, IDC_STATIC},
    {FormField::kRewardArea, IDC_REWARD_AREA, IDC_STATIC, IDC_STATIC},
    {FormField::kDungeon, IDC_DUNGEON, IDC_STATIC, IDC_STATIC},
    {FormField::kFloor, IDC_FLOOR, IDC_FLOOR_SPIN, IDC_STATIC},
    {FormField::kMailText, IDC_MAIL_TEXT, IDC_MAIL_TEXT_SPIN, IDC_MAIL_TEXT_LABEL},
    {FormField::kMailId, IDC_MAIL_ID, IDC_MAIL_ID_SPIN, IDC_MAIL_ID_LABEL},
};

constexpr bool FieldControlsInFieldOrder() {
  for (int32_t i = 0; i < kFormFieldCount; ++i) {
    if (kFieldControls[i].field != static_cast<FormField>(i)) return false;
  }
  return true;
}
static_assert(FieldControlsInFieldOrder(), "kFieldControls[i] describes FormField(i)");

inline const FieldControls& ControlsOf(FormField field) { return kFieldControls[static_cast<int32_t>(field)]; }

}  // namespace quorvel
