// How the form reads what is typed into its number fields.
#pragma once

#include <array>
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

// What is typed into the form, indexed by FormField; only the number fields' texts are read.
using TypedTexts = std::array<std::string_view, kFormFieldCount>;

// The form with its numbers read from the texts typed into them, as creation reads them: each
// number field that counts towards the mission (FieldEnabled: 文面 and ID only in hidden mode) is
// read, and any other is 0.
MailFormState WithTypedNumbers(MailFormState form, const TypedTexts& typed);

// The same from texts held elsewhere, anything indexed by FormField whose entries are texts.
template <typename Texts>
MailFormState WithTypedNumbers(const MailFormState& form, const Texts& typed) {
  TypedTexts views;
  for (int32_t i = 0; i < kFormFieldCount; ++i) views[static_cast<std::size_t>(i)] = typed[i];
  return WithTypedNumbers(form, views);
}

}  // namespace quorvel
