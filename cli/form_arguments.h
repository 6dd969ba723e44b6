// The form's inputs as command-line options, turned into the form's field state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/console_text.h"
#include "form/mail_from_form.h"

namespace quorvel {

// The values as given (console bytes); an option not given is empty.
struct FormArguments {
  std::optional<std::string> objective, client, target, item, rewardType, rewardItem, rewardArea, dungeon;
  std::optional<std::string> floor, mailText, mailId;

  bool Any() const;
};

struct FormFromArguments {
  MailFormState state;              // the form's start state, with every given option applied
  std::vector<std::string> errors;  // UTF-8, each naming its option
  std::vector<std::string> notes;   // UTF-8: options that the form's rules leave unused
};

// What is not given keeps the form's start value. 文面 or ID given turns hidden mode on, as the
// window needs it before it reads them; the other then reads 0, as an empty field does.
FormFromArguments BuildForm(const FormArguments& arguments, TextEncoding encoding);

}  // namespace quorvel
