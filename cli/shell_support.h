// The shells' completion scripts and the manual page, made from the program's one option table
// (its CLI11 commands and options), so that neither can miss or misname an option. The build runs
// quorvel-cli --generate KIND and puts the results in the release archive.
#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The words that a value may be, where they are few, by the command whose positional arguments
// they are ("rows": the lists) or by the option that takes them ("--encoding": its names).
using CompletionWords = std::map<std::string, std::vector<std::string>>;

// KIND: "bash", "zsh", "fish" or "man"; nullopt for another.
std::optional<std::string> ShellSupport(const CLI::App& app, std::string_view kind, const CompletionWords& words,
                                        std::string_view version);

}  // namespace quorvel
