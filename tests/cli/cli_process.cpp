#include "tests/cli/cli_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvel::cli_test {
namespace {

std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input) {
  static int run = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorvel-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(++run));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "in", std::ios::binary) << input;

  std::string command = Quoted(QUORVEL_CLI);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " <" + Quoted((folder / "in").string()) + " >" + Quoted((folder / "out").string()) + " 2>" +
             Quoted((folder / "err").string());
  const int raw = std::system(command.c_str());

  CliResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(folder / "out");
  result.err = Slurp(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace quorvel::cli_test
