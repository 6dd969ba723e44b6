// Fuzz target: quorvel-cli's whole argument line (the command, the form's options with rows by
// number or by text, the typed numbers, --as-typed, --form, --suggest, --json, --encoding, passwords
// among the arguments and "-" for a fixed standard input). Properties:
// - the exit status is one the program names: 0, 1, 2, 64 or 66;
// - with --json, every line of a command's output is a JSON object (always UTF-8, its strings valid)
//   with a status no worse than the exit status, and "candidates" only with --suggest;
// - a password that create prints as text reads back, as an argument of read, as a record of that
//   same password with the same status.
//
// Input: byte 0 chooses the command (bits 0-2: create, read, judge, rows, or the first argument
// given), --json (bit 3), --suggest (bit 4) and the encoding (bit 5: cp932); the rest is the other
// arguments, separated by zero bytes. An input that could give --file is passed over.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_app.h"
#include "text/shift_jis.h"
#include "tests/fuzz/cli_capture.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using quorvel::fuzz::CCapture;
using quorvel::fuzz::OpenInput;
using quorvel::fuzz::Require;

constexpr std::size_t kMaxArguments = 24;
constexpr std::string_view kStandardInput = "00F0け 0#X1T00 >0100\nnot a password\n";

struct Run {
  int status = 0;
  std::string out;
};

Run RunWith(const std::vector<std::string>& arguments) {
  std::FILE* in = OpenInput(kStandardInput);
  CCapture out, err;
  Run run;
  run.status = quorvel::RunCli(arguments, false, {in, out.Stream(), err.Stream()});
  std::fclose(in);
  run.out = out.Text();
  return run;
}

// --file (-f) reads the file it names: an input that could name one is left alone, so that no run
// reads the machine's files (nor a device that never ends).
bool MayNameAFile(const std::string& argument) {
  if (argument.starts_with("--")) return argument.starts_with("--file");
  return argument.size() > 1 && argument[0] == '-' && argument.find('f') != std::string::npos;
}

// Whether an option is among the arguments from `from` on, by its long name or its letter in a
// cluster of short ones ("-js"; 0 for none), before any "--" (after which every word is a password).
bool Given(const std::vector<std::string>& arguments, std::size_t from, std::string_view name, char letter) {
  for (std::size_t i = from; i < arguments.size(); ++i) {
    const std::string_view a = arguments[i];
    if (a == "--") return false;
    if (a == name || a.starts_with(std::string(name) + "=")) return true;
    if (letter != 0 && a.size() > 1 && a[0] == '-' && a[1] != '-' && a.find(letter) != std::string_view::npos) return true;
  }
  return false;
}

bool IsAnswerToHelpOrVersion(const std::string& out) {
  return out.starts_with("Makes, reads and judges") || out.starts_with("quorvel-cli ") || out.find("Usage:") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorvel::fuzz::Input input(data, size);
  const uint8_t choice = input.Byte();
  static const char* const kCommands[] = {"create", "read", "judge", "rows"};
  const bool json = (choice & 8) != 0, suggest = (choice & 16) != 0, cp932 = (choice & 32) != 0;
  std::vector<std::string> arguments;
  if ((choice & 7) < 4) {
    arguments.push_back(kCommands[choice & 7]);
    if (json) arguments.push_back("--json");
    if (suggest) arguments.push_back("--suggest");
    if (cp932) arguments.insert(arguments.end(), {"--encoding", "cp932"});
  }
  const std::size_t given = arguments.size();  // the arguments from here on are the input's own
  while (!input.AtEnd() && arguments.size() < kMaxArguments) {
    arguments.emplace_back(input.Text());
    if (MayNameAFile(arguments.back())) return 0;
  }

  // The options may also come among the arguments the input gives.
  const bool jsonGiven = json || Given(arguments, given, "--json", 'j');
  const bool suggestGiven = suggest || Given(arguments, given, "--suggest", 's');
  // The password that create prints is read back in the encoding chosen above, unless they give one.
  const bool encodingGiven = Given(arguments, given, "--encoding", 0) || Given(arguments, given, "--output-encoding", 0);

  const Run run = RunWith(arguments);
  Require(run.status == 0 || run.status == 1 || run.status == 2 || run.status == 64 || run.status == 66,
          "the exit status is one the program names");
  if ((choice & 7) >= 4 || run.status == 64 || IsAnswerToHelpOrVersion(run.out)) return 0;

  if (jsonGiven) {
    for (std::size_t at = 0; at < run.out.size();) {
      const std::size_t end = run.out.find('\n', at);
      Require(end != std::string::npos, "every record ends its line");
      const nlohmann::json record = nlohmann::json::parse(run.out.substr(at, end - at), nullptr, false);
      Require(!record.is_discarded() && record.is_object(), "every record is a JSON object");
      if (arguments[0] != "rows") {
        const int status = record.value("status", -1);
        Require(status >= 0 && status <= 2 && (status <= run.status || run.status == 66),
                "a record's status is no worse than the exit status");
      }
      Require(suggestGiven || !record.contains("candidates"), "candidates only with --suggest");
      at = end + 1;
    }
    return 0;
  }
  if (arguments[0] == "create" && !encodingGiven && (run.status == 0 || run.status == 1)) {
    Require(!run.out.empty() && run.out.back() == '\n' && run.out.find('\n') == run.out.size() - 1,
            "create prints one line");
    const std::string password = run.out.substr(0, run.out.size() - 1);
    std::vector<std::string> readBack = {"read", "--json", "--encoding", cp932 ? "cp932" : "utf-8", password};
    const Run read = RunWith(readBack);
    Require(read.status == run.status, "a created password reads back with its status");
    const nlohmann::json record = nlohmann::json::parse(read.out.substr(0, read.out.find('\n')), nullptr, false);
    Require(!record.is_discarded() && record.value("status", -1) == run.status, "the read record has that status");
    Require(record.value("password", std::string()) == (cp932 ? quorvel::Utf8FromShiftJis(password) : password),
            "the read record is of the created password");
  }
  return 0;
}
