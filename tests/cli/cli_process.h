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

}  // namespace quorvel::cli_test
