/*
 * Runs the program at QUORVEL_CLI for the tests in two ways. One-shot runs all meet in the
 * four-argument RunCliRedirected, which builds a shell command, keeps input and outputs as files
 * in a temporary folder, and gathers them with the exit status into a CliResult. CCliConversation
 * instead forks the program with a pipe at each end, so that a test can send and receive in turns
 * before Finish ends the input and collects the status.
 */
#include "tests/cli/cli_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace quorvel::cli_test {
namespace {

// Makes one shell word of any argument: a single quote closes the quoting, is escaped, and reopens
// it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file that does not exist gives an empty string, which is what a redirected stream leaves in
// the result.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

CliResult RunCliRedirected(const std::vector<std::string>& arguments, const std::string& inputRedirection,
                           const std::string& outputRedirection, const std::string& input);

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input) {
  return RunCliRedirected(arguments, {}, {}, input);
}

CliResult RunCliRedirected(const std::vector<std::string>& arguments, const std::string& inputRedirection,
                           const std::string& outputRedirection) {
  return RunCliRedirected(arguments, inputRedirection, outputRedirection, {});
}

CliResult RunCliRedirected(const std::vector<std::string>& arguments, const std::string& inputRedirection,
                           const std::string& outputRedirection, const std::string& input) {
  static int run = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorvel-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(++run));
  std::filesystem::create_directories(folder);
  // The temporary stream closes the file at the end of this statement, before the shell opens it.
  std::ofstream(folder / "in", std::ios::binary) << input;

  std::string command = Quoted(QUORVEL_CLI);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  // A given redirection goes in unquoted, as shell syntax, and takes the place of the input text.
  command += " " + (inputRedirection.empty() ? "<" + Quoted((folder / "in").string()) : inputRedirection);
  command += " " + (outputRedirection.empty() ? ">" + Quoted((folder / "out").string()) : outputRedirection);
  // Standard error to its own file, unless the redirection sends it somewhere already.
  if (outputRedirection.find("2>") == std::string::npos) command += " 2>" + Quoted((folder / "err").string());
  const int raw = std::system(command.c_str());

  CliResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(folder / "out");
  result.err = Slurp(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

CliResult RunCliMerged(const std::vector<std::string>& arguments, const std::string& input) {
  const std::filesystem::path merged =
      std::filesystem::temp_directory_path() / ("quorvel-cli-merged-" + std::to_string(getpid()));
  // The order matters: 2>&1 copies standard output's target, so the file must be named first.
  CliResult result = RunCliRedirected(arguments, {}, ">" + Quoted(merged.string()) + " 2>&1", input);
  result.out = Slurp(merged);
  std::filesystem::remove(merged);
  return result;
}

CCliConversation::CCliConversation(const std::vector<std::string>& arguments) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
  m_pid = fork();
  if (m_pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    // If the child kept its copy of toChild[1], it would never see the end of its own input.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(QUORVEL_CLI)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(QUORVEL_CLI, argv.data());
    // _exit leaves the parent's copied stdio buffers and exit handlers alone when execv fails.
    _exit(127);
  }
  close(toChild[0]);
  // With this copy open, read would never report the end of the child's output.
  close(fromChild[1]);
  m_in = toChild[1];
  m_out = fromChild[0];
}

CCliConversation::~CCliConversation() {
  if (m_pid > 0) Finish();
  if (m_out >= 0) close(m_out);
}

void CCliConversation::Send(const std::string& bytes) {
  // A pipe may take only part of the bytes, so the rest is offered again.
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = write(m_in, bytes.data() + sent, bytes.size() - sent);
    if (n <= 0) throw std::runtime_error("quorvel-cli took no input");
    sent += static_cast<std::size_t>(n);
  }
}

std::string CCliConversation::ReceiveLine() {
  for (;;) {
    const std::size_t end = m_received.find('\n');
    if (end != std::string::npos) {
      std::string line = m_received.substr(0, end);
      m_received.erase(0, end + 1);
      return line;
    }
    char bytes[4096];
    const ssize_t n = read(m_out, bytes, sizeof bytes);
    // At the end of the output an unterminated last line is returned once, then empty strings.
    if (n <= 0) return std::exchange(m_received, {});
    m_received.append(bytes, static_cast<std::size_t>(n));
  }
}

int CCliConversation::Finish() {
  // Closing the input comes before the wait, since a child that reads to the end would otherwise
  // never exit.
  if (m_in >= 0) close(m_in);
  m_in = -1;
  int raw = 0;
  waitpid(m_pid, &raw, 0);
  // Tells the destructor that the child has already been waited for.
  m_pid = -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace quorvel::cli_test
