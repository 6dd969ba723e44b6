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

// The same with standard input or output redirected by the shell as given ("<&-", "</", ">/dev/full");
// an empty redirection is the usual file.
CliResult RunCliRedirected(const std::vector<std::string>& arguments, const std::string& inputRedirection,
                           const std::string& outputRedirection);

// The same with standard output and standard error into one file, as ">all 2>&1" has them: out holds
// both, in the order in which they were written.
CliResult RunCliMerged(const std::vector<std::string>& arguments, const std::string& input = {});

// quorvel-cli with pipes on both sides, for a test that talks to it line by line.
class CCliConversation {
 public:
  explicit CCliConversation(const std::vector<std::string>& arguments);
  ~CCliConversation();
  void Send(const std::string& bytes);
  // Waits for one line of its output (without the "\n"); empty at the end of its output.
  std::string ReceiveLine();
  // Closes its input and returns its exit status.
  int Finish();

 private:
  int m_pid = -1;
  int m_in = -1;
  int m_out = -1;
  std::string m_received;
};

// The lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);

}  // namespace quorvel::cli_test
