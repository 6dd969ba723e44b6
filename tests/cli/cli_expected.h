// What the console must print, made by the core itself: the same calls that the window makes.
#pragma once

#include <string>
#include <string_view>

#include "form/mail_from_form.h"
#include "validity/mission_verdict.h"

namespace quorvel::cli_test {

std::string Utf8OfCore(std::string_view shiftJis);

// The console's verdict: the window's on one line, in UTF-8 (AppendVerdictTextUtf8).
std::string ConsoleVerdict(const MissionVerdict& verdict, const MailFields& fields, bool analysed);

// The password of a form state and the console's verdict on it (UTF-8).
std::string FormPassword(const MailFormState& form);
std::string FormVerdictLine(const MailFormState& form);
int FormStatus(const MailFormState& form);

// The report and verdict that read prints for a typed text that decodes (UTF-8, the text in
// Shift-JIS), and its exit status.
std::string ReadOutput(std::string_view typedShiftJis);
int ReadStatus(std::string_view typedShiftJis);
// What judge prints for it: the verdict line alone.
std::string VerdictOutput(std::string_view typedShiftJis);

}  // namespace quorvel::cli_test
