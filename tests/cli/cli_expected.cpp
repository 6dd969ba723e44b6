/*
 * Works out what the command-line program should print and return by calling the core directly, so
 * the tests need no stored output. Expectations for a typed password start from Shift-JIS text,
 * decode it and judge it with its symbols; those for a form turn it into a record and use the
 * verdict for created missions. Texts come back as UTF-8.
 */
#include "tests/cli/cli_expected.h"

#include <stdexcept>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel::cli_test {
namespace {

DecodedMail Decoded(std::string_view typed) {
  const auto decoded = DecodeMail(typed);
  // Throwing fails the test at once, so text that does not decode needs its expected output from
  // elsewhere.
  if (!decoded) throw std::invalid_argument("the test's password does not decode");
  return *decoded;
}

}  // namespace

std::string Utf8OfCore(std::string_view shiftJis) { return Utf8FromShiftJis(shiftJis); }

std::string ConsoleVerdict(const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  std::string text;
  AppendVerdictTextUtf8(text, verdict, fields, analysed);
  return text;
}

std::string FormPassword(const MailFormState& form) {
  return Utf8OfCore(RenderPassword(EncodeMail(MailFieldsFromForm(form))));
}

std::string FormVerdictLine(const MailFormState& form) {
  const MailFields record = MailFieldsFromForm(form);
  return ConsoleVerdict(JudgeCreatedMission(record), record, false);
}

int FormStatus(const MailFormState& form) { return JudgeCreatedMission(MailFieldsFromForm(form)).Accepted() ? 0 : 1; }

std::string ReadOutput(std::string_view typed) {
  const DecodedMail d = Decoded(typed);
  // The report comes first, then the verdict on a line of its own.
  return Utf8OfCore(FormatMailReport(d.fields, d.echoLine, CatalogRowTexts(d.fields))) +
         ConsoleVerdict(JudgeMission(d.fields, &d.symbols), d.fields, true) + "\n";
}

std::string VerdictOutput(std::string_view typed) {
  const DecodedMail d = Decoded(typed);
  return ConsoleVerdict(JudgeMission(d.fields, &d.symbols), d.fields, true) + "\n";
}

int ReadStatus(std::string_view typed) {
  const DecodedMail d = Decoded(typed);
  return JudgeMission(d.fields, &d.symbols).Accepted() ? 0 : 1;
}

}  // namespace quorvel::cli_test
