// Runs the real quorvel-cli as a script would: arguments, bytes on standard input, and what comes
// back on standard output, standard error and as the exit status.
#pragma once

#include <string>
#include <vector>

namespace quorvel::cli_test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input = {});

// The lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);

// UTF-8 written in the test's source (the execution character set need not be UTF-8).
inline std::string U8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

}  // namespace quorvel::cli_test
