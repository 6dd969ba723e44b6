// Fuzz target: the page's C interface (web/binding/web_exports.cpp), built natively, called in any
// order with any arguments: any field numbers, rows and counts, and lengths of the input buffer's
// text that are negative, shorter or longer than what was written, or beyond its capacity.
// Properties:
// - no call reads or writes out of bounds (the sanitizers watch);
// - a call that answers with one text returns that text's length, which the answer table holds;
// - every slot's length is never negative and its version never goes back;
// - the created password is always its 19 characters (57 bytes of UTF-8), the outcome of an
//   analysis one of the three, with the count of the report's rows for a report and for nothing else,
//   and the enabled fields only fields of the table.
//
// Input: a sequence of calls, each a byte choosing the function and then its arguments (fuzz_input.h);
// a text argument is written into the input buffer first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "codec/mail_report.h"
#include "form/mail_form.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_property.h"

extern "C" {
char* quorvel_input();
int32_t quorvel_input_capacity();
const int32_t* quorvel_answer();
int32_t quorvel_schema();
void quorvel_set_row(int32_t field, int32_t row);
void quorvel_set_typed(int32_t field, int32_t bytes);
void quorvel_set_hidden_mode(int32_t on);
int32_t quorvel_invalid_password_text();
int32_t quorvel_enabled_fields();
int32_t quorvel_field_value(int32_t field);
int32_t quorvel_step_number(int32_t field, int32_t delta);
int32_t quorvel_created_password();
int32_t quorvel_form_verdict();
int32_t quorvel_clipboard_text(int32_t bytes);
int32_t quorvel_analyse(int32_t bytes, int32_t offerUnlock);
int32_t quorvel_repair(int32_t bytes, int32_t count);
int32_t quorvel_form_fixes(int32_t count);
int32_t quorvel_pasted(int32_t bytes);
int32_t quorvel_share_token(int32_t bytes);
int32_t quorvel_share_password(int32_t bytes);
int32_t quorvel_mission_line(int32_t bytes);
}

namespace {

using quorvel::fuzz::Require;

// The answer of one text, the analysis's five texts, then a label and a value for each of the
// report's rows.
constexpr int kSlots = 1 + 5 + 2 * static_cast<int>(quorvel::kReportRows);
constexpr int32_t kPasswordBytes = 19 * 3;

// A text into the input buffer, cut to its capacity; the length handed on is the fuzzer's own
// choice most of the time (any length at all), else the text's.
int32_t WriteInput(quorvel::fuzz::Input& input) {
  const std::string_view text = input.Text();
  const auto written = static_cast<int32_t>(std::min<std::size_t>(text.size(), quorvel_input_capacity()));
  std::memcpy(quorvel_input(), text.data(), static_cast<std::size_t>(written));
  const uint8_t how = input.Byte();
  if (how < 192) return written;
  if (how < 224) return input.Row();                  // any small length, negative ones too
  if (how < 240) return quorvel_input_capacity() + input.Byte();  // beyond the buffer
  return INT32_MIN + input.Byte();
}

// An answer of one text: its length, as the answer table holds it.
int32_t Text(int32_t length) {
  Require(length >= 0 && length == quorvel_answer()[1], "a text's length is the answer table's");
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quorvel::fuzz::Input input(data, size);
  int32_t versions[kSlots];
  for (int i = 0; i < kSlots; ++i) versions[i] = quorvel_answer()[3 * i + 2];
  for (int calls = 0; !input.AtEnd() && calls < 64; ++calls) {
    switch (input.Byte() % 19) {
      case 0: quorvel_set_row(input.Field(), input.Row()); break;
      case 1: {
        const int32_t field = input.Field();
        quorvel_set_typed(field, WriteInput(input));
        break;
      }
      case 2: quorvel_set_hidden_mode(input.Byte() & 1); break;
      case 3: Text(quorvel_schema()); break;
      case 4: Text(quorvel_invalid_password_text()); break;
      case 5: {
        const auto enabled = static_cast<uint32_t>(quorvel_enabled_fields());
        Require((enabled >> quorvel::kFormFieldCount) == 0, "only the table's fields are enabled");
        break;
      }
      case 6: quorvel_field_value(input.Field()); break;
      case 7: {
        const int32_t field = input.Field();
        Text(quorvel_step_number(field, input.Field()));
        break;
      }
      case 8: Require(Text(quorvel_created_password()) == kPasswordBytes, "a password is its 19 characters"); break;
      case 9: Text(quorvel_form_verdict()); break;
      case 10: Text(quorvel_clipboard_text(WriteInput(input))); break;
      case 11: {
        const int32_t bytes = WriteInput(input);
        const int32_t outcome = quorvel_analyse(bytes, input.Byte() & 1);
        const int32_t rows = outcome >> 5;
        Require((outcome & 3) <= 2 && (rows == 0 || rows == static_cast<int32_t>(quorvel::kReportRows)),
                "an analysis has one of its outcomes and flags, and the report's rows or none");
        Require((rows != 0) == ((outcome & 3) == 0), "a report has its rows, and only a report");
        break;
      }
      case 12: {
        const int32_t bytes = WriteInput(input);
        Text(quorvel_repair(bytes, input.Field()));
        break;
      }
      case 13: Text(quorvel_form_fixes(input.Field())); break;
      case 14: Require(quorvel_pasted(WriteInput(input)) >= 0, "a pasted text's source is a number of the schema"); break;
      case 15: Text(quorvel_share_token(WriteInput(input))); break;
      case 16: Text(quorvel_share_password(WriteInput(input))); break;
      case 17: Text(quorvel_mission_line(WriteInput(input))); break;
      default: {
        // The typed numbers as the page sends them, through the arrows.
        const int32_t field = quorvel::kFormListCount + input.Byte() % 3;
        quorvel_set_typed(field, WriteInput(input));
        break;
      }
    }
    for (int i = 0; i < kSlots; ++i) {
      Require(quorvel_answer()[3 * i + 1] >= 0, "a slot's length is never negative");
      Require(quorvel_answer()[3 * i + 2] >= versions[i], "a slot's version never goes back");
      versions[i] = quorvel_answer()[3 * i + 2];
    }
  }
  return 0;
}
