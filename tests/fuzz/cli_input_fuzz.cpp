// Fuzz target: quorvel-cli's standard input, any bytes, through the whole program (its options, the
// line reader with its byte-order marks and its UTF-16 conversion, the decoder, the verdict, the
// repair step and the record writer). The text the lines are read from is worked out here on its
// own: the bytes after a mark (which decides the encoding whatever was asked for), UTF-16 turned
// into UTF-8 by the C library's converter (iconv), a unit that is no character and an odd last byte
// each as U+FFFD. Properties:
// - one record a line of that text, in order, each line numbered; a line too long to keep gets one
//   too (errorCode "lineTooLong", no "input"), and only such a line;
// - every record is valid JSON (its strings valid UTF-8), with a status of 0, 1 or 2, an error
//   record (and only that) of status 2;
// - where the lines are UTF-8 (asked for, marked, or converted from UTF-16), a line's record is
//   "notUtf8" exactly when the line is no valid UTF-8 (as nlohmann-json judges it), and otherwise
//   its "input" is the line itself;
// - the exit status is the worst line's, and 66 when there is no line at all (nothing, or a mark
//   alone);
// - every error record's line is named on standard error, and with --quiet nothing is;
// - "candidates" only with --suggest, and then for every refused mission and every text that is
//   no password (but a line too long, not UTF-8 or a damaged share link); each candidate reads back as a password with
//   its verdict, and a whole password's are missions that the game takes, not its own.
//
// Input: byte 0 chooses the command (bit 0: read or judge), the encoding asked for (bits 1-2:
// utf-8, cp932, utf-16, utf-16be), --suggest (bit 3) and --quiet (bit 4); the rest is standard
// input. Written against the libFuzzer entry point, like the others.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_reader.h"
#include "tests/fuzz/cli_capture.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using quorvel::fuzz::CliRun;
using quorvel::fuzz::JsonRecords;
using quorvel::fuzz::ReadBack;
using quorvel::fuzz::Require;
using quorvel::fuzz::RunCliOn;

enum class Asked { Utf8, Cp932, Utf16, Utf16Be };

// UTF-16 as UTF-8, by iconv: where it stops at a unit that is no character, or at an unfinished one
// at the end, that unit (or the odd byte left) is U+FFFD and the conversion goes on after it.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  iconv_t converter = iconv_open("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE");
  Require(converter != reinterpret_cast<iconv_t>(-1), "iconv_open");
  std::string text;
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char buffer[4096];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    text.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    text += "\xEF\xBF\xBD";
    const std::size_t skipped = inLeft < 2 ? inLeft : 2;
    in += skipped;
    inLeft -= skipped;
  }
  iconv_close(converter);
  return text;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// The text whose lines the program reads, and whether it is UTF-8.
struct ReadText {
  std::string text;
  bool utf8 = true;
};

ReadText TextRead(std::string_view input, Asked asked) {
  if (StartsWith(input, "\xEF\xBB\xBF")) return {std::string(input.substr(3)), true};
  if (StartsWith(input, "\xFF\xFE")) return {Utf8FromUtf16(input.substr(2), false), true};
  if (StartsWith(input, "\xFE\xFF")) return {Utf8FromUtf16(input.substr(2), true), true};
  if (asked == Asked::Utf16 || asked == Asked::Utf16Be) return {Utf8FromUtf16(input, asked == Asked::Utf16Be), true};
  return {std::string(input), asked == Asked::Utf8};
}

// The lines of the text, each without its "\n" and the "\r" of a CR LF; a last line without "\n"
// is a line.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

bool IsValidUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(std::string(text)).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// Every candidate is a password: read back as arguments, each is a mission of that same password,
// of status 0 where its verdict is accepted, else 1. A whole password (one the game refuses for
// another reason than its checksum or mail type, or takes with a special flag) gets only missions
// the game takes, not its own, and with a special flag's doubt only flag 0.
void RequireCandidates(const nlohmann::json& record) {
  const nlohmann::json& candidates = record["candidates"];
  Require(candidates.is_array(), "candidates are an array");
  if (candidates.empty()) return;
  const int status = record.value("status", -1);
  const std::string refusal = status == 1 ? quorvel::fuzz::StringOf(record["verdict"], "refusal") : std::string();
  const bool whole = status == 0 || (status == 1 && refusal != "checksum" && refusal != "mailType");
  std::vector<std::string> passwords;
  for (const nlohmann::json& candidate : candidates) {
    passwords.push_back(candidate.value("password", std::string()));
    Require(!whole || passwords.back() != record.value("password", std::string()), "a whole password is not its own candidate");
  }
  const std::vector<nlohmann::json> records = ReadBack(passwords);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool accepted = candidates[i]["verdict"].value("accepted", false);
    Require(records[i].value("status", -1) == (accepted ? 0 : 1), "a candidate reads back with its verdict");
    Require(!whole || accepted, "a whole password's candidates are missions the game takes");
    Require(status != 0 || records[i]["fields"].value("specialFlag", -1) == 0,
            "a special flag's doubt gets candidates of flag 0");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t options = size > 0 ? data[0] : 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const auto asked = static_cast<Asked>(options >> 1 & 3);
  const bool suggest = (options & 8) != 0, quiet = (options & 16) != 0;
  static const char* const kEncodings[] = {"utf-8", "cp932", "utf-16", "utf-16be"};
  // --encoding sets the messages' side too, which takes no UTF-16.
  const bool utf16 = asked == Asked::Utf16 || asked == Asked::Utf16Be;
  std::vector<std::string> arguments{(options & 1) != 0 ? "judge" : "read", "--json",
                                     utf16 ? "--input-encoding" : "--encoding", kEncodings[options >> 1 & 3]};
  if (suggest) arguments.push_back("--suggest");
  if (quiet) arguments.push_back("--quiet");

  const CliRun run = RunCliOn(arguments, input);
  const ReadText read = TextRead(input, asked);
  const std::vector<std::string_view> lines = LinesOf(read.text);

  if (lines.empty()) {
    Require(run.status == 66 && run.out.empty(), "no line: status 66 and no record");
    return 0;
  }
  const std::vector<nlohmann::json> records = JsonRecords(run.out);
  Require(records.size() == lines.size(), "one record a line");
  Require(!quiet || run.err.empty(), "--quiet: nothing on standard error");
  int worst = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const nlohmann::json& record = records[i];
    const std::string_view line = lines[i];
    Require(record.value("line", 0u) == i + 1, "records are numbered by their lines, in order");
    const int status = record.value("status", -1);
    Require(status >= 0 && status <= 2, "a record's status is 0, 1 or 2");
    Require(record.contains("error") == (status == 2), "an error record, and only that, has status 2");
    worst = status > worst ? status : worst;
    const std::string code = record.value("errorCode", std::string());
    const bool tooLong = line.size() > quorvel::kLongestLine;
    Require((code == "lineTooLong") == tooLong, "a line too long, and only that, is lineTooLong");
    Require(record.contains("input") != tooLong, "every line but one too long is given back as its input");
    if (read.utf8 && !tooLong) {
      const bool valid = IsValidUtf8(line);
      Require((code == "notUtf8") == !valid, "a line of UTF-8 is notUtf8 exactly when it is no valid UTF-8");
      Require(!valid || record.value("input", std::string()) == line, "a valid line's input is the line");
    }
    if (status == 2 && !quiet) {
      Require(run.err.find("quorvel-cli: line " + std::to_string(i + 1) + ": ") != std::string::npos,
              "an error record's line is named on standard error");
    }
    // A damaged share link holds no password to start from.
    const bool repairable =
        status == 1 || (status == 2 && code != "notUtf8" && code != "lineTooLong" && code != "damagedLink");
    Require(suggest ? record.contains("candidates") || !repairable : !record.contains("candidates"),
            "candidates with --suggest for each text refused or no password, and only with it");
    if (record.contains("candidates")) RequireCandidates(record);
  }
  Require(run.status == worst, "the exit status is the worst line's");
  return 0;
}
