// How the form reads what is typed into its number fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "form/mail_form.h"

namespace quorvel {

// What a numeric edit can hand over: its text is fetched into 20 bytes, so at most 19 are read.
inline constexpr std::size_t kTypedNumberMaxBytes = 19;

// Reads a typed number as the C library's strtol does in base 10, over at most the first 19 bytes:
// leading white space skipped, an optional sign, the decimal digits; the first other byte stops it;
// no digits give 0. A value beyond the 32-bit range is clamped to it. Only ASCII can start or
// continue a number, so Shift-JIS and UTF-8 texts of the same characters read alike ("　5" and "５"
// read 0 in both).
int32_t ReadTypedNumber(std::string_view text);

// The form with its three numbers read from the texts typed into them, as creation reads them: ID
// before 文面, then the floor; 文面 and ID only in hidden mode, and 0 outside it.
MailFormState WithTypedNumbers(MailFormState form, std::string_view floor, std::string_view mailText,
                               std::string_view mailId);

}  // namespace quorvel
