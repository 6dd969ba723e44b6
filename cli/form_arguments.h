// The form's inputs as command-line options, turned into the form's field state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/console_text.h"
#include "form/mail_form.h"

namespace quorvel {

// The values as given (console bytes), by FormField; an option not given is empty.
struct FormArguments {
  std::array<std::optional<std::string>, kFormFieldCount> values;

  std::optional<std::string>& operator[](FormField field) { return values[static_cast<std::size_t>(field)]; }
  const std::optional<std::string>& operator[](FormField field) const {
    return values[static_cast<std::size_t>(field)];
  }
  bool Any() const;
};

struct FormFromArguments {
  MailFormState state;              // the form's start state, with every given option applied
  std::vector<std::string> errors;  // UTF-8, each naming its option
  std::vector<std::string> notes;   // UTF-8: options that the form's rules leave unused
};

// The option of a field: "--client", "--reward-type", from the field's name in the form's table.
std::string OptionName(FormField field);

// When a field counts, in a few words, from the form's enable decision: "used where 目的 switches it
// on" for a list that another list switches, how hidden mode is turned on for 文面 and ID; empty for
// a field that always counts.
std::string UsedWhen(FormField field);

// What is not given keeps the form's start value. 文面 or ID given turns hidden mode on, as the
// window needs it before it reads them; the other then reads as an empty field does. A typed number
// must be an optional "-" and ASCII digits within 32 bits (stricter than the form, which also takes
// white space before it, a "+" and anything after it), and is then read as the form reads it.
FormFromArguments BuildForm(const FormArguments& arguments, TextEncoding encoding);

}  // namespace quorvel
