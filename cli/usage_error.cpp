#include "cli/usage_error.h"

#include <string_view>
#include <vector>

#include "cli/edit_distance.h"

namespace quorvel {
namespace {

// The command being parsed when the error came: the one named, or the program itself.
const CLI::App& ActiveCommand(const CLI::App& app) {
  const std::vector<const CLI::App*> parsed = app.get_subcommands([](const CLI::App*) { return true; });
  for (const CLI::App* command : parsed) {
    if (command->parsed()) return *command;
  }
  return app;
}

std::vector<std::string> OptionNames(const CLI::App& command, const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* level : {&command, &app}) {
    for (const CLI::Option* option : level->get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
      for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    }
    if (level == &app) break;
  }
  return names;
}

std::string CommandNames(const CLI::App& app) {
  std::string names;
  const std::vector<const CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
  for (std::size_t i = 0; i < commands.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + commands[i]->get_name();
  }
  return names;
}

// "create: " before what belongs to a command, nothing for the program's own options.
std::string Prefix(const CLI::App& command, const CLI::App& app) {
  return &command == &app ? std::string() : command.get_name() + ": ";
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& names) {
  // Compared without the dashes, so that "-floor" and "--flor" both find --floor.
  std::string bare(word.substr(word.find_first_not_of('-') == std::string_view::npos ? word.size()
                                                                                       : word.find_first_not_of('-')));
  bare = bare.substr(0, bare.find('='));
  if (bare.size() < 3) return "";  // a letter or two is near every short option
  std::vector<std::string> bareNames;
  for (const std::string& name : names) bareNames.push_back(name.substr(name.find_first_not_of('-')));
  const std::vector<std::string> nearest = NearestNames(bare, bareNames, 1);
  if (nearest.empty()) return "";
  for (const std::string& name : names) {
    if (name.substr(name.find_first_not_of('-')) == nearest.front()) return "; did you mean " + name + "?";
  }
  return "";
}

std::string UnknownOption(const CLI::App& command, const CLI::App& app, std::string_view word, TextEncoding encoding) {
  return Prefix(command, app) + "unknown option " + QuotedForMessage(word, encoding) +
         DidYouMean(word, OptionNames(command, app));
}

bool IsOptionLike(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

// CLI11's message begins with the option's name and a colon where it names one.
std::string OptionOf(const std::string& what) {
  const std::size_t colon = what.find(':');
  return colon == std::string::npos ? std::string() : what.substr(0, colon);
}

}  // namespace

std::string UnknownCommandMessage(const CLI::App& app, std::string_view word, TextEncoding argumentEncoding) {
  std::vector<std::string> commands;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    commands.push_back(command->get_name());
  }
  const std::vector<std::string> nearest = NearestNames(word, commands, 1);
  std::string message = "unknown command " + QuotedForMessage(word, argumentEncoding);
  if (!nearest.empty()) message += "; did you mean " + nearest.front() + "?";
  return message + " (" + CommandNames(app) + ")";
}

std::string UsageErrorMessage(const CLI::App& app, const CLI::ParseError& error, TextEncoding argumentEncoding) {
  const CLI::App& command = ActiveCommand(app);
  const std::string what = error.what();
  const std::string option = OptionOf(what);
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    // The words left over, as given; a mistyped option comes before the value it was given.
    std::vector<std::string> extras = command.remaining();
    for (const std::string& word : extras) {
      if (IsOptionLike(word)) return UnknownOption(command, app, word, argumentEncoding);
    }
    if (!extras.empty()) {
      return Prefix(command, app) + "unexpected argument " + QuotedForMessage(extras.front(), argumentEncoding);
    }
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && &command == &app) {
    const std::vector<std::string> left = app.remaining();
    for (const std::string& word : left) {
      if (IsOptionLike(word)) return UnknownOption(app, app, word, argumentEncoding);
    }
    return "no command given (" + CommandNames(app) + ")";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && !option.empty()) {
    if (what.find("At Most") != std::string::npos) return Prefix(command, app) + option + " is given more than once";
    if (what.find("missing") != std::string::npos) return Prefix(command, app) + option + " needs a value";
    return Prefix(command, app) + option + ": a value too many or too few";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && !option.empty()) {
    return Prefix(command, app) + option + " takes no value";
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr && !option.empty()) {
    // CLI11's check of a set: ": VALUE not in {A,B}". Read by hand: std::regex trips GCC 12's
    // -Wmaybe-uninitialized in some builds, and warnings are errors.
    constexpr std::string_view kNotIn = " not in {";
    const std::string rest = what.substr(option.size());
    const std::size_t in = rest.rfind(kNotIn);
    if (rest.rfind(": ", 0) == 0 && in != std::string::npos && in >= 2 && rest.back() == '}') {
      std::string members;
      for (const char c : std::string_view(rest).substr(in + kNotIn.size(), rest.size() - in - kNotIn.size() - 1)) {
        members += c;
        if (c == ',') members += ' ';
      }
      return Prefix(command, app) + option + ": " + QuotedForMessage(rest.substr(2, in - 2), argumentEncoding) +
             " is not one of " + members;
    }
  }
  // Anything else in CLI11's words, its first letter made small as the program's messages have it.
  std::string message = what;
  if (!message.empty() && message[0] >= 'A' && message[0] <= 'Z') message[0] = static_cast<char>(message[0] - 'A' + 'a');
  return Prefix(command, app) + message;
}

}  // namespace quorvel
