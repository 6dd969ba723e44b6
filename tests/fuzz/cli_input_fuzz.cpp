// Fuzz target: quorvel-cli's standard input, any bytes, through the whole program (its options, the
// line reader, the decoder, the verdict and the record writer). Properties:
// - one record a line, in order, each line numbered; a line too long to keep gets one too;
// - every record is valid JSON (its strings valid UTF-8), with a status of 0, 1 or 2;
// - the exit status is the worst line's, and 66 when there is no input at all.
//
// Input: byte 0 chooses the command (bit 0: read or judge) and the encoding (bit 1: utf-8 or
// cp932); the rest is standard input. Written against the libFuzzer entry point, like the others.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_app.h"
#include "tests/fuzz/cli_capture.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using quorvel::fuzz::CCapture;
using quorvel::fuzz::OpenInput;
using quorvel::fuzz::Require;

// The lines of the input as the reader takes them: a byte-order mark of UTF-16 makes them the text's
// units, where a line end is the unit 0x000A, not a byte of that value; a mark is no part of them.
std::size_t LineCount(std::string_view input) {
  const auto starts = [&](std::string_view mark) { return input.substr(0, mark.size()) == mark; };
  const bool little = starts("\xFF\xFE"), big = starts("\xFE\xFF");
  if (little || big) {
    std::size_t lines = 0;
    bool open = false;  // units after the last line end
    for (std::size_t i = 2; i < input.size(); i += 2) {
      const bool end = i + 1 < input.size() && input[little ? i : i + 1] == '\n' && input[little ? i + 1 : i] == '\0';
      lines += end;
      open = !end;
    }
    return lines + (open ? 1 : 0);
  }
  if (starts("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::size_t lines = 0;
  for (char c : input) lines += c == '\n';
  return lines + (!input.empty() && input.back() != '\n' ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t options = size > 0 ? data[0] : 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const bool cp932 = (options & 2) != 0;
  const std::vector<std::string> arguments{(options & 1) != 0 ? "judge" : "read", "--json", "--encoding",
                                           cp932 ? "cp932" : "utf-8"};

  std::FILE* in = OpenInput(input);
  CCapture out, err;
  const int status = quorvel::RunCli(arguments, false, {in, out.Stream(), err.Stream()});
  std::fclose(in);
  // JSON is UTF-8 whatever the encoding of what is read.
  const std::string records = out.Text();

  if (LineCount(input) == 0) {  // nothing, or a byte-order mark alone
    Require(status == 66 && records.empty(), "no input: status 66 and no record");
    return 0;
  }
  int worst = 0;
  std::size_t line = 0;
  for (std::size_t at = 0; at < records.size(); ++line) {
    const std::size_t end = records.find('\n', at);
    Require(end != std::string::npos, "every record ends its line");
    const nlohmann::json record = nlohmann::json::parse(records.substr(at, end - at), nullptr, false);
    Require(!record.is_discarded() && record.is_object(), "every record is a JSON object");
    Require(record.value("line", 0u) == line + 1, "records are numbered by their lines, in order");
    const int recordStatus = record.value("status", -1);
    Require(recordStatus >= 0 && recordStatus <= 2, "a record's status is 0, 1 or 2");
    Require(record.contains("error") == (recordStatus == 2), "an error record, and only that, has status 2");
    worst = recordStatus > worst ? recordStatus : worst;
    at = end + 1;
  }
  Require(line == LineCount(input), "one record a line");
  Require(status == worst, "the exit status is the worst line's");
  return 0;
}
