// What went wrong on the command line, in the program's own words: the argument parser's errors
// rewritten to name the option or word at fault, with the nearest option or command where one was
// mistyped.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

#include "cli/console_text.h"

namespace quorvel {

// The message (without the program's name) for an error that parsing app threw.
std::string UsageErrorMessage(const CLI::App& app, const CLI::ParseError& error, TextEncoding argumentEncoding);

// The message for a first word that names no command.
std::string UnknownCommandMessage(const CLI::App& app, std::string_view word, TextEncoding argumentEncoding);

}  // namespace quorvel
