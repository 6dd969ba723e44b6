#include "cli/form_arguments.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "cli/list_choice.h"
#include "form/form_fields.h"
#include "form/typed_number.h"

namespace quorvel {
namespace {

// What the program takes as a number: an optional "-" and ASCII digits, nothing else.
bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number's text as the number's own decimal form would write it: no leading zeros, no "-0".
std::string Canonical(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
  text.remove_prefix(first);
  if (text.empty()) return "0";
  std::string canonical(negative ? 1 : 0, '-');
  canonical.append(text);
  return canonical;
}

// The list whose row decides whether field counts: the one with a row that switches it otherwise
// than the start form has it. None for a field that always counts or that hidden mode switches.
std::optional<FormField> SwitchedBy(FormField field) {
  const MailFormState start;
  for (const FormFieldInfo& list : kFormFields) {
    if (list.kind != FieldKind::kList || list.id == field) continue;
    MailFormState form = start;
    for (int32_t row = 0; row < list.rowCount; ++row) {
      form.*list.member = row;
      if (FieldEnabled(form, field) != FieldEnabled(start, field)) return list.id;
    }
  }
  return std::nullopt;
}

// The fields that only hidden mode shows, by their options: "--mail-text or --mail-id".
std::string HiddenModeOptions() {
  std::string options;
  for (const FormFieldInfo& field : kFormFields) {
    if (field.kind != FieldKind::kHiddenModeNumber) continue;
    if (!options.empty()) options += " or ";
    options += OptionName(field.id);
  }
  return options;
}

class CFormBuilder {
 public:
  CFormBuilder(TextEncoding encoding, FormFromArguments& result) : m_encoding(encoding), m_result(result) {}

  void Row(const FormFieldInfo& field, const std::optional<std::string>& value) {
    if (!value) return;
    const CoreText text = CoreTextFromConsole(*value, m_encoding);
    const std::string option = OptionName(field.id);
    if (text.invalid) {
      m_result.errors.push_back(option + ": the value is not valid UTF-8");
      return;
    }
    const CatalogList list{option.c_str(), field.rows, field.rowCount};
    const std::string quoted = QuotedForMessage(*value, m_encoding);
    RowChoice choice = ChooseRow(list, {text.shiftJis, quoted, !text.lost});
    if (!choice.error.empty()) {
      m_result.errors.push_back(std::move(choice.error));
      return;
    }
    m_result.state.*field.member = choice.row;
  }

  // A typed number that the program takes; the form's reading of it is WithTypedNumbers'.
  bool Acceptable(const FormFieldInfo& field, const std::string& value) {
    const std::string option = OptionName(field.id);
    if (!IsWholeNumber(value)) {
      m_result.errors.push_back(option + ": " + QuotedForMessage(value, m_encoding) + " is not a whole number");
      return false;
    }
    // The form reads only as much as its edit hands over, and holds a number beyond 32 bits at the
    // nearest end of them: either way it would read another number than the one given.
    if (value.size() > kTypedNumberMaxBytes) {
      m_result.errors.push_back(option + ": " + value + " is longer than the " + std::to_string(kTypedNumberMaxBytes) +
                                " characters that the form reads");
      return false;
    }
    if (std::to_string(ReadTypedNumber(value)) != Canonical(value)) {
      m_result.errors.push_back(option + ": " + value + " is out of range -2147483648..2147483647");
      return false;
    }
    return true;
  }

  // A list that the form switches off keeps its row but does not reach the password.
  void Unused(const FormArguments& arguments, const FormFieldInfo& field) {
    if (field.kind != FieldKind::kList || !arguments[field.id] || FieldEnabled(m_result.state, field.id)) return;
    std::string note = OptionName(field.id) + " is not used: the form switches " + Utf8FromCore(field.label) + " off";
    const std::optional<FormField> by = SwitchedBy(field.id);
    if (by) {
      const FormFieldInfo& switching = FieldInfo(*by);
      const int32_t row = m_result.state.*switching.member;
      note += " for " + Utf8FromCore(switching.label) + " " + std::to_string(row) + " \"" +
              Utf8FromCore(switching.rows[row]) + "\"";
    }
    m_result.notes.push_back(std::move(note));
  }

 private:
  TextEncoding m_encoding;
  FormFromArguments& m_result;
};

}  // namespace

bool FormArguments::Any() const {
  return std::any_of(values.begin(), values.end(), [](const std::optional<std::string>& v) { return v.has_value(); });
}

std::string UsedWhen(FormField field) {
  const FormFieldInfo& info = FieldInfo(field);
  if (info.kind == FieldKind::kHiddenModeNumber) return "giving " + HiddenModeOptions() + " turns hidden mode on";
  const std::optional<FormField> by = SwitchedBy(field);
  if (!by) return {};
  return "used where " + Utf8FromCore(FieldInfo(*by).label) + " (" + OptionName(*by) + ") switches it on";
}

std::string OptionName(FormField field) {
  std::string option = "--";
  for (const char* c = FieldInfo(field).name; *c != '\0'; ++c) {
    if (*c >= 'A' && *c <= 'Z') {
      option += '-';
      option += static_cast<char>(*c - 'A' + 'a');
    } else {
      option += *c;
    }
  }
  return option;
}

FormFromArguments BuildForm(const FormArguments& a, TextEncoding encoding) {
  FormFromArguments result;
  CFormBuilder builder(encoding, result);
  // The typed texts, each the form's start value unless given.
  std::string typed[kFormFieldCount];
  bool numbersAcceptable = true;
  for (const FormFieldInfo& field : kFormFields) {
    const std::optional<std::string>& value = a[field.id];
    if (field.kind == FieldKind::kList) {
      builder.Row(field, value);
      continue;
    }
    typed[static_cast<int32_t>(field.id)] = value ? *value : std::to_string(result.state.*field.member);
    if (value) numbersAcceptable &= builder.Acceptable(field, *value);
  }
  // Giving a number that only hidden mode shows asks for hidden mode, where the form reads it.
  const auto hiddenModeNumber = [](const FormFieldInfo& f) { return f.kind == FieldKind::kHiddenModeNumber; };
  if (std::any_of(std::begin(kFormFields), std::end(kFormFields),
                  [&](const FormFieldInfo& f) { return hiddenModeNumber(f) && a[f.id]; })) {
    result.state.m_bHiddenMode = 1;
    for (const FormFieldInfo& f : kFormFields) {
      if (hiddenModeNumber(f) && !a[f.id]) typed[static_cast<int32_t>(f.id)].clear();  // empty, as the form starts it
    }
  }
  if (numbersAcceptable) {
    result.state = WithTypedNumbers(result.state, typed);
  }

  for (const FormFieldInfo& field : kFormFields) builder.Unused(a, field);
  return result;
}

}  // namespace quorvel
