#include "cli/shell_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace quorvel {
namespace {

struct OptionInfo {
  std::vector<std::string> names;  // "-j", "--json"
  std::string longName;            // "--json", or the short one where there is none
  std::string help;                // its first clause, for a completion menu
  std::string fullHelp;            // all of it, for the manual
  std::string valueName;           // "N", "ROW", "FILE"; empty for a flag
  std::vector<std::string> choices;
  bool repeatable = false;
  bool file = false;
};

struct CommandInfo {
  std::string name;
  std::string help;
  std::vector<OptionInfo> options;
  std::string positionalName;  // "PASSWORD", "LIST"; empty for none
  bool positionalRepeats = false;
  std::vector<std::string> positionalWords;
};

// "NAME:{utf-8,cp932}": CLI11 shows a set's members after the value's name; "TEXT:NAME": a
// check's name after the type's, which is the one to show.
void SplitTypeName(const std::string& typeName, OptionInfo& info) {
  const std::size_t open = typeName.find(":{");
  info.valueName = typeName.substr(0, open);
  info.valueName = info.valueName.substr(info.valueName.rfind(':') + 1);
  if (open == std::string::npos || typeName.back() != '}') return;
  const std::string members = typeName.substr(open + 2, typeName.size() - open - 3);
  for (std::size_t start = 0; start <= members.size();) {
    const std::size_t comma = std::min(members.find(',', start), members.size());
    info.choices.push_back(members.substr(start, comma - start));
    start = comma + 1;
  }
}

// A menu shows the help's first clause: up to the first ";", ":" or "." outside brackets that a
// space follows.
std::string FirstClause(const std::string& help) {
  int depth = 0;
  for (std::size_t i = 0; i + 1 < help.size(); ++i) {
    const char c = help[i];
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth == 0 && (c == ';' || c == ':' || c == '.') && help[i + 1] == ' ') return help.substr(0, i);
  }
  return help;
}

OptionInfo InfoOf(const CLI::Option& option, const CompletionWords& words) {
  OptionInfo info;
  for (const std::string& name : option.get_snames()) info.names.push_back("-" + name);
  for (const std::string& name : option.get_lnames()) info.names.push_back("--" + name);
  info.longName = info.names.back();
  info.fullHelp = option.get_description();
  info.help = FirstClause(info.fullHelp);
  if (option.get_type_size() != 0) SplitTypeName(option.get_type_name(), info);
  info.repeatable = option.get_items_expected_max() > 1;
  info.file = info.valueName == "FILE";
  const auto found = words.find(info.longName);
  if (found != words.end()) info.choices = found->second;
  return info;
}

std::vector<CommandInfo> Commands(const CLI::App& app, const CompletionWords& words) {
  std::vector<CommandInfo> commands;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    CommandInfo info{command->get_name(), command->get_description(), {}, {}, false, {}};
    for (const CLI::Option* option : command->get_options()) {
      if (option->nonpositional()) {
        info.options.push_back(InfoOf(*option, words));
      } else {
        info.positionalName = option->get_type_name();
        info.positionalRepeats = option->get_items_expected_max() > 1;
      }
    }
    const auto found = words.find(info.name);
    if (found != words.end()) info.positionalWords = found->second;
    commands.push_back(std::move(info));
  }
  return commands;
}

std::vector<OptionInfo> ProgramOptions(const CLI::App& app) {
  std::vector<OptionInfo> options;
  for (const CLI::Option* option : app.get_options()) options.push_back(InfoOf(*option, {}));
  return options;
}

std::string Joined(const std::vector<std::string>& words, const char* separator = " ") {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
  return joined;
}

// Between single quotes in a shell: a quote ends the text, is written escaped, and opens it again.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Bash(const CLI::App& app, const std::vector<CommandInfo>& commands) {
  std::vector<std::string> names;
  for (const CommandInfo& command : commands) names.push_back(command.name);
  std::vector<std::string> topOptions;
  for (const OptionInfo& option : ProgramOptions(app)) {
    topOptions.insert(topOptions.end(), option.names.begin(), option.names.end());
  }

  std::string script = "# bash completion for " + app.get_name() + ", made from its option table\n";
  script += "_quorvel_cli() {\n"
            "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= i\n"
            "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
            "    case ${COMP_WORDS[i]} in\n"
            "      " + Joined(names, "|") + ") command=${COMP_WORDS[i]}; break ;;\n"
            "    esac\n"
            "  done\n"
            "  case $command in\n"
            "    '') if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W " + ShellQuoted(Joined(topOptions)) +
            " -- \"$cur\")); else COMPREPLY=($(compgen -W " + ShellQuoted(Joined(names)) + " -- \"$cur\")); fi ;;\n";
  for (const CommandInfo& command : commands) {
    std::vector<std::string> optionNames;
    std::vector<std::string> typed;  // options whose value is a number or a row: nothing to offer
    script += "    " + command.name + ")\n      case $prev in\n";
    for (const OptionInfo& option : command.options) {
      optionNames.insert(optionNames.end(), option.names.begin(), option.names.end());
      if (option.valueName.empty()) continue;
      if (option.file) {
        script += "        " + Joined(option.names, "|") +
                  ") compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
      } else if (!option.choices.empty()) {
        script += "        " + Joined(option.names, "|") + ") COMPREPLY=($(compgen -W " +
                  ShellQuoted(Joined(option.choices)) + " -- \"$cur\")); return ;;\n";
      } else {
        typed.insert(typed.end(), option.names.begin(), option.names.end());
      }
    }
    if (!typed.empty()) script += "        " + Joined(typed, "|") + ") COMPREPLY=(); return ;;\n";
    script += "      esac\n";
    // Options for a word that begins with "-"; else the positional words where there are few, the
    // options where the command takes no positional, and nothing for a password.
    const std::string words = !command.positionalWords.empty() ? Joined(command.positionalWords)
                              : command.positionalName.empty()  ? Joined(optionNames)
                                                                : std::string();
    script += "      if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W " + ShellQuoted(Joined(optionNames)) +
              " -- \"$cur\")); else COMPREPLY=($(compgen -W " + ShellQuoted(words) + " -- \"$cur\")); fi ;;\n";
  }
  script += "  esac\n}\ncomplete -F _quorvel_cli " + app.get_name() + " " + app.get_name() + ".exe\n";
  return script;
}

// Inside zsh's [description]: brackets and the quote escaped, and no colon, which ends a part.
std::string ZshHelp(const std::string& help) {
  std::string text;
  for (char c : help) {
    if (c == '[' || c == ']' || c == '\\') text += '\\';
    text += c == ':' ? ',' : c;
  }
  return text;
}

std::string Zsh(const CLI::App& app, const std::vector<CommandInfo>& commands) {
  std::string script = "#compdef " + app.get_name() + " " + app.get_name() + ".exe\n"
                       "# zsh completion for " + app.get_name() + ", made from its option table\n"
                       "_quorvel_cli() {\n  local -a commands\n  commands=(\n";
  for (const CommandInfo& command : commands) {
    script += "    " + ShellQuoted(command.name + ":" + ZshHelp(FirstClause(command.help))) + "\n";
  }
  // _arguments takes the first word for the program's name: the command's words are handed on with
  // the command in that place, or the command itself would count as its first argument.
  script += "  )\n  if (( CURRENT == 2 )); then\n    _describe command commands\n    return\n  fi\n"
            "  shift words\n  (( CURRENT-- ))\n"
            "  case $words[1] in\n";
  for (const CommandInfo& command : commands) {
    script += "    " + command.name + ")\n      _arguments -s";
    for (const OptionInfo& option : command.options) {
      // An option given once is not offered again, under any of its names.
      const std::string given = option.repeatable ? "*" : option.names.size() > 1 ? "(" + Joined(option.names) + ")" : "";
      for (const std::string& name : option.names) {
        std::string described = given + name + "[" + ZshHelp(option.help) + "]";
        if (!option.valueName.empty()) {
          described += ":" + option.valueName + ":";
          if (option.file) described += "_files";
          else if (!option.choices.empty()) described += "(" + Joined(option.choices) + ")";
        }
        script += " \\\n        " + ShellQuoted(described);
      }
    }
    if (!command.positionalName.empty()) {
      const std::string values = command.positionalWords.empty() ? "" : "(" + Joined(command.positionalWords) + ")";
      script += " \\\n        " + ShellQuoted((command.positionalRepeats ? "*:" : ":") + command.positionalName + ":" + values);
    }
    script += " ;;\n";
  }
  script += "  esac\n}\n_quorvel_cli \"$@\"\n";
  return script;
}

std::string Fish(const CLI::App& app, const std::vector<CommandInfo>& commands) {
  const std::string c = "complete -c " + app.get_name();
  std::string script = "# fish completion for " + app.get_name() + ", made from its option table\n" + c + " -f\n";
  std::vector<std::string> names;
  for (const CommandInfo& command : commands) names.push_back(command.name);
  for (const CommandInfo& command : commands) {
    script += c + " -n " + ShellQuoted("not __fish_seen_subcommand_from " + Joined(names)) + " -a " + command.name +
              " -d " + ShellQuoted(FirstClause(command.help)) + "\n";
  }
  for (const CommandInfo& command : commands) {
    const std::string when = " -n " + ShellQuoted("__fish_seen_subcommand_from " + command.name);
    for (const OptionInfo& option : command.options) {
      script += c + when;
      for (const std::string& name : option.names) script += (name.size() == 2 ? " -s " : " -l ") + name.substr(name.size() == 2 ? 1 : 2);
      if (option.file) {
        script += " -r -F";
      } else if (!option.choices.empty()) {
        script += " -x -a " + ShellQuoted(Joined(option.choices));
      } else if (!option.valueName.empty()) {
        script += " -x";
      }
      script += " -d " + ShellQuoted(option.help) + "\n";
    }
    if (!command.positionalWords.empty()) {
      script += c + when + " -a " + ShellQuoted(Joined(command.positionalWords)) + "\n";
    }
  }
  return script;
}

// Text for roff: a backslash written as \e, a dash as \-, a line that would begin with a control
// character kept from being one, and every character beyond ASCII (the help's Japanese labels) as
// \[uXXXX], which every roff reads whatever its input encoding.
std::string Roff(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    lineStart = c == '\n';
    if (c >= 0x80) {
      // The option table's texts are the program's own valid UTF-8.
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      uint32_t code = c & (0x7F >> length);
      for (int k = 1; k < length && i + 1 < text.size(); ++k) code = code << 6 | (static_cast<unsigned char>(text[++i]) & 0x3F);
      char hex[16];
      std::snprintf(hex, sizeof hex, "\\[u%04X]", static_cast<unsigned>(code));
      out += hex;
    } else if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string OptionHeading(const OptionInfo& option) {
  std::string heading;
  for (const std::string& name : option.names) heading += (heading.empty() ? "" : ", ") + ("\\fB" + Roff(name) + "\\fR");
  if (!option.valueName.empty()) heading += " \\fI" + Roff(option.valueName) + "\\fR";
  return heading;
}

std::string Man(const CLI::App& app, const std::vector<CommandInfo>& commands, std::string_view version) {
  const std::string name = app.get_name();
  std::string page = ".\\\" The manual page of " + name + ", made from its option table.\n";
  page += ".TH " + Roff(name) + " 1 \"\" \"" + Roff(name + " " + std::string(version)) + "\" \"User Commands\"\n";
  page += ".SH NAME\n" + Roff(name) + " \\- " + Roff(app.get_description()) + "\n";
  page += ".SH SYNOPSIS\n";
  for (const CommandInfo& command : commands) {
    page += ".B " + Roff(name) + "\n.B " + Roff(command.name) + "\n[\\fIoptions\\fR]";
    if (!command.positionalName.empty()) {
      page += " [\\fI" + Roff(command.positionalName) + "\\fR" + (command.positionalRepeats ? "...]" : "]");
    }
    page += "\n.br\n";
  }
  page += ".SH OPTIONS\n";
  for (const OptionInfo& option : ProgramOptions(app)) page += ".TP\n" + OptionHeading(option) + "\n" + Roff(option.fullHelp) + "\n";
  page += ".SH COMMANDS\n";
  for (const CommandInfo& command : commands) {
    page += ".SS " + Roff(command.name) + "\n" + Roff(command.help) + "\n";
    if (!command.positionalWords.empty()) {
      page += ".PP\n\\fI" + Roff(command.positionalName) + "\\fR: " + Roff(Joined(command.positionalWords, ", ")) + ".\n";
    }
    for (const OptionInfo& option : command.options) page += ".TP\n" + OptionHeading(option) + "\n" + Roff(option.fullHelp) + "\n";
  }
  // The footer: exit statuses, typed numbers, examples, as --help gives them, kept as laid out.
  page += ".SH NOTES\n.nf\n" + Roff(app.get_footer()) + "\n.fi\n";
  return page;
}

}  // namespace

std::optional<std::string> ShellSupport(const CLI::App& app, std::string_view kind, const CompletionWords& words,
                                        std::string_view version) {
  const std::vector<CommandInfo> commands = Commands(app, words);
  if (kind == "bash") return Bash(app, commands);
  if (kind == "zsh") return Zsh(app, commands);
  if (kind == "fish") return Fish(app, commands);
  if (kind == "man") return Man(app, commands, version);
  return std::nullopt;
}

}  // namespace quorvel
