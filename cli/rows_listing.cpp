/*
 * Lists the rows of the form's list fields and resolves the names given for them, all from the
 * kFormFields table. ListOfName narrows FieldOfName's answer to lists, and NotAListMessage
 * explains a name it turned down. WriteRows walks the table in order and leaves each line to
 * WriteRow. List names are cut from the option names, so renaming an option renames its list here
 * too.
 */
#include "cli/rows_listing.h"

#include <vector>

#include "cli/console_text.h"
#include "cli/edit_distance.h"
#include "cli/form_arguments.h"
#include "cli/json_record.h"
#include "cli/verdict_names.h"
#include "form/form_fields.h"
#include "validity/row_refusal.h"

namespace quorvel {
namespace {

// "reward-item": the option's name, which a script already knows from create and judge.
std::string ListName(FormField field) { return OptionName(field).substr(2); }

// Number fields are found as well, which lets NotAListMessage tell a typed number from an unknown
// name. The comparison is exact, case included.
std::optional<FormField> FieldOfName(std::string_view name) {
  for (const FormFieldInfo& field : kFormFields) {
    if (name == field.name || name == ListName(field.id)) return field.id;
  }
  return std::nullopt;
}

void WriteRow(COutputStream& out, const FormFieldInfo& field, int32_t row, bool json, bool named) {
  const RowRefusal refusal = RowRefusalOf(field.id, row);
  // This is the stream's own buffer, so whatever is appended is already output; Written must
  // follow once the line is complete.
  std::string& line = out.Buffer();
  const std::string text = Utf8FromCore(field.rows[row]);
  if (json) {
    // The list and field names go in unescaped and so must hold no quote or backslash; the row's
    // text is escaped below.
    line += "{\"list\":\"" + ListName(field.id) + "\",\"field\":\"" + field.name + "\",\"row\":" + std::to_string(row) +
            ",\"text\":";
    AppendJsonString(line, text, true);
    const char* name = RowRefusalName(refusal);
    line += ",\"refusal\":";
    // Appended piece by piece: mingw-w64's GCC 12 sees a false overlap in a concatenated temporary
    // here (-Wrestrict).
    if (name != nullptr) {
      line += '"';
      line += name;
      line += '"';
    } else {
      line += "null";
    }
    line += ",\"mark\":";
    // Tests the name again instead of the mark, so that "refusal" and "mark" are either both null
    // or both strings.
    if (name != nullptr) {
      AppendJsonString(line, RowRefusalMarkUtf8(refusal), true);
    } else {
      line += "null";
    }
    line += "}\n";
  } else {
    // The list's name leads the line only when all lists are written: "client", a tab, "3", a tab,
    // the text.
    if (named) line += ListName(field.id) + "\t";
    line += std::to_string(row) + "\t" + text;
    if (refusal != RowRefusal::None) line += std::string("\t") + RowRefusalMarkUtf8(refusal);
    line += "\n";
  }
  out.Written();
}

}  // namespace

std::vector<std::string> ListNames() {
  std::vector<std::string> names;
  for (const FormFieldInfo& field : kFormFields) {
    if (field.kind == FieldKind::kList) names.push_back(ListName(field.id));
  }
  return names;
}

std::optional<FormField> ListOfName(std::string_view name) {
  const std::optional<FormField> field = FieldOfName(name);
  if (field && FieldInfo(*field).kind != FieldKind::kList) return std::nullopt;
  return field;
}

// Meant for names that ListOfName turned down: any field found here is called a typed number, so a
// real list's name would be described wrongly.
std::string NotAListMessage(std::string_view name) {
  std::string lists;
  for (const std::string& list : ListNames()) lists += (lists.empty() ? "" : ", ") + list;
  if (FieldOfName(name)) return "rows: " + std::string(name) + " is a typed number, not a list (lists: " + lists + ")";
  std::string message = "rows: no list is named \"" + std::string(name) + "\"";
  // One name at most is asked for; when none comes back, the question is left out and the lists
  // are still given.
  const std::vector<std::string> nearest = NearestNames(name, ListNames(), 1);
  if (!nearest.empty()) message += "; did you mean " + nearest.front() + "?";
  return message + " (lists: " + lists + ")";
}

void WriteRows(COutputStream& out, std::optional<FormField> list, bool json) {
  for (const FormFieldInfo& field : kFormFields) {
    if (field.kind != FieldKind::kList || (list && field.id != *list)) continue;
    // With no single list chosen, !list is true and asks WriteRow for the name in front of each
    // text row.
    for (int32_t row = 0; row < field.rowCount; ++row) WriteRow(out, field, row, json, !list);
  }
}

}  // namespace quorvel
