// Fuzz target: quorvel-cli's whole argument line (the command, the form's options with rows by
// number or by text, the typed numbers, --as-typed, --form, --suggest, --fix, --json, --encoding,
// passwords among the arguments, "-" for a fixed standard input, and rows with or without a list).
// Properties:
// - the exit status is one the program names: 0, 1, 2, 64 or 66;
// - with --json, every line of a command's output is a JSON object (always UTF-8, its strings valid)
//   with a status no worse than the exit status, "candidates" only with --suggest and "fixes" only
//   with --fix;
// - a password that create prints as text reads back, as an argument of read, as a record of that
//   same password with the same status;
// - with --fix, a form's record has its fixes: at most 10, every one-change fix before any
//   two-change one, each change of a field from one value to another, no two the same password,
//   none where the game takes the mission without a note on its floor or typed numbers; every fix
//   is a password that the game takes, read back as such; a refused form's text output says how to
//   fix it;
// - rows lists the rows of each list in order, numbered from 0, one line or record a row, a mark
//   exactly with a refusal.
//
// Input: byte 0 chooses the command (bits 0-2: create, read, judge, rows, or the first argument
// given), --json (bit 3), --suggest (bit 4), the encoding (bit 5: cp932) and --fix (bit 6); the
// rest is the other arguments, separated by zero bytes. An input that could give --file is passed
// over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/utf8_literal.h"
#include "text/shift_jis.h"
#include "tests/fuzz/cli_capture.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using quorvel::fuzz::CliRun;
using quorvel::fuzz::JsonRecords;
using quorvel::fuzz::Require;

constexpr std::size_t kMaxArguments = 24;
constexpr std::string_view kStandardInput = "00F0け 0#X1T00 >0100\nnot a password\n";

CliRun RunWith(const std::vector<std::string>& arguments) {
  return quorvel::fuzz::RunCliOn(arguments, kStandardInput);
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

// A form's fixes, as its record holds them.
void RequireFixes(const nlohmann::json& record) {
  const nlohmann::json& fixes = record["fixes"];
  Require(fixes.is_array() && fixes.size() <= 10, "at most 10 fixes");
  const std::string note = quorvel::fuzz::StringOf(record["verdict"], "note");
  if (record.value("status", -1) == 0 && note != "floorZero" && note != "numberReadOtherwise") {
    Require(fixes.empty(), "no fix for a mission that the game takes without a note on the form's numbers");
  }
  if (fixes.empty()) return;
  std::vector<std::string> passwords;
  std::size_t lastChanges = 1;
  for (const nlohmann::json& fix : fixes) {
    const nlohmann::json& changes = fix["changes"];
    Require(changes.is_array() && changes.size() >= lastChanges && changes.size() <= 2,
            "one or two changes a fix, the one-change fixes first");
    lastChanges = changes.size();
    for (const nlohmann::json& change : changes) {
      Require(!change.value("field", std::string()).empty() && change.value("from", 0) != change.value("to", 0),
              "a change gives a field another value");
    }
    Require(changes.size() == 1 || changes[0].value("field", std::string()) != changes[1].value("field", std::string()),
            "the two changes of a fix are of two fields");
    Require(fix["verdict"].value("accepted", false), "a fix's verdict is accepted");
    const std::string password = fix.value("password", std::string());
    Require(std::find(passwords.begin(), passwords.end(), password) == passwords.end(),
            "no two fixes make the same password");
    passwords.push_back(password);
  }
  for (const nlohmann::json& read : quorvel::fuzz::ReadBack(passwords)) {
    Require(read.value("status", -1) == 0, "every fix read back is a mission the game takes");
  }
}

// A row as rows lists it: its list (empty where one list was asked for), its number, and whether it
// bears a mark; false when the line is no row.
bool RowOfLine(std::string_view line, std::string& list, int& row) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0;;) {
    const std::size_t tab = line.find('\t', at);
    fields.push_back(line.substr(at, tab - at));
    if (tab == std::string_view::npos) break;
    at = tab + 1;
  }
  const auto number = [](std::string_view text, int& into) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    into = std::stoi(std::string(text));
    return true;
  };
  if (number(fields[0], row)) {
    list.clear();
    return fields.size() == 2 || fields.size() == 3;
  }
  list = fields[0];
  return (fields.size() == 3 || fields.size() == 4) && number(fields[1], row);
}

// Rows numbered from 0 in each list, a list's rows together.
class CRowOrder {
 public:
  void Next(const std::string& list, int row) {
    if (list != m_list) {
      Require(std::find(m_lists.begin(), m_lists.end(), list) == m_lists.end(), "a list's rows stand together");
      m_lists.push_back(list);
      m_list = list;
      m_row = -1;
    }
    Require(row == m_row + 1, "a list's rows are numbered from 0, in order");
    m_row = row;
  }

 private:
  std::vector<std::string> m_lists;
  std::string m_list;
  int m_row = -1;
};

void RequireRows(const std::string& out, bool json) {
  CRowOrder order;
  if (json) {
    for (const nlohmann::json& record : JsonRecords(out)) {
      Require(record.contains("list") && record.contains("row") && record.contains("text") && record.contains("refusal") &&
                  record.contains("mark"),
              "a row record has its list, number, text, refusal and mark");
      Require(record["list"].is_string() && record["row"].is_number_integer() && record["text"].is_string(),
              "a row record's list and text are strings, its row a number");
      Require(record["refusal"].is_null() == record["mark"].is_null(), "a row bears a mark exactly with a refusal");
      order.Next(record["list"].get<std::string>(), record["row"].get<int>());
    }
    return;
  }
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find('\n', at);
    Require(end != std::string::npos, "every row ends its line");
    std::string list;
    int row = 0;
    Require(RowOfLine(std::string_view(out).substr(at, end - at), list, row), "a row's line: LIST, ROW, TEXT, MARK");
    order.Next(list, row);
    at = end + 1;
  }
}

bool IsAnswerToHelpOrVersion(const std::string& out) {
  return out.starts_with("Makes, reads and judges") || out.starts_with("quorvel-cli ") || out.find("Usage:") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorvel::fuzz::Input input(data, size);
  const uint8_t choice = input.Byte();
  static const char* const kCommands[] = {"create", "read", "judge", "rows"};
  const bool json = (choice & 8) != 0, cp932 = (choice & 32) != 0;
  bool suggest = (choice & 16) != 0, fix = (choice & 64) != 0;
  std::vector<std::string> arguments;
  if ((choice & 7) < 4) {
    arguments.push_back(kCommands[choice & 7]);
    if (json) arguments.push_back("--json");
    if (suggest) arguments.push_back("--suggest");
    if (cp932) arguments.insert(arguments.end(), {"--encoding", "cp932"});
    if (fix) arguments.push_back("--fix");
  }
  const std::size_t given = arguments.size();  // the arguments from here on are the input's own
  while (!input.AtEnd() && arguments.size() < kMaxArguments) {
    arguments.emplace_back(input.Text());
    if (MayNameAFile(arguments.back())) return 0;
  }

  // An option may also come among the arguments the input gives, on or (as "--fix=false") off: where
  // one does, a property that needs to know whether it is on is left alone.
  const bool jsonAmong = Given(arguments, given, "--json", 'j'), fixAmong = Given(arguments, given, "--fix", 0);
  const bool jsonSure = json && !jsonAmong, textSure = !json && !jsonAmong, fixSure = fix && !fixAmong;
  fix = fix || fixAmong;
  suggest = suggest || Given(arguments, given, "--suggest", 's');
  // The password that create prints is read back in the encoding chosen above, unless they give one.
  const bool encodingGiven = Given(arguments, given, "--encoding", 0) || Given(arguments, given, "--output-encoding", 0);

  const CliRun run = RunWith(arguments);
  Require(run.status == 0 || run.status == 1 || run.status == 2 || run.status == 64 || run.status == 66,
          "the exit status is one the program names");
  if ((choice & 7) >= 4 || run.status == 64 || IsAnswerToHelpOrVersion(run.out)) return 0;
  if (arguments[0] == "rows") {
    if (jsonSure || textSure) RequireRows(run.out, jsonSure);
    return 0;
  }

  if (jsonSure) {
    for (const nlohmann::json& record : JsonRecords(run.out)) {
      const int status = record.value("status", -1);
      Require(status >= 0 && status <= 2 && (status <= run.status || run.status == 66),
              "a record's status is no worse than the exit status");
      Require(suggest || !record.contains("candidates"), "candidates only with --suggest");
      // A form's record: a mission from no line or argument.
      const bool form = record.contains("verdict") && !record.contains("input");
      Require(form || !record.contains("fixes"), "fixes only for a form");
      Require(fix || !record.contains("fixes"), "fixes only with --fix");
      Require(!form || !fixSure || record.contains("fixes"), "a form's record with --fix has its fixes");
      if (record.contains("fixes")) RequireFixes(record);
    }
    return 0;
  }
  if (!textSure || (arguments[0] != "create" && arguments[0] != "judge") || (run.status != 0 && run.status != 1)) return 0;
  // --fix is for a form, so with it judge judged one.
  if (fixSure && run.status == 1) {
    // In whichever encoding the text is written.
    const std::string heading = quorvel::Utf8(u8"\n受け付けられるようにするには：");
    Require(run.out.find(heading) != std::string::npos ||
                run.out.find(quorvel::ShiftJisFromUtf8(heading).text) != std::string::npos,
            "a refused form's text says how to fix it");
  }
  if (arguments[0] == "create" && !encodingGiven) {
    Require(!run.out.empty() && run.out.back() == '\n', "create ends its line");
    Require(fix || run.out.find('\n') == run.out.size() - 1, "create prints one line");
    const std::string password = run.out.substr(0, run.out.find('\n'));
    std::vector<std::string> readBack = {"read", "--json", "--encoding", cp932 ? "cp932" : "utf-8", password};
    const CliRun read = RunWith(readBack);
    Require(read.status == run.status, "a created password reads back with its status");
    const nlohmann::json record = nlohmann::json::parse(read.out.substr(0, read.out.find('\n')), nullptr, false);
    Require(!record.is_discarded() && record.value("status", -1) == run.status, "the read record has that status");
    Require(record.value("password", std::string()) == (cp932 ? quorvel::Utf8FromShiftJis(password) : password),
            "the read record is of the created password");
  }
  return 0;
}
