#include "form/typed_number.h"

#include <limits>

#include "form/form_fields.h"

namespace quorvel {
namespace {
// The C locale's white space, as isspace sees it; Shift-JIS and UTF-8 bytes beyond ASCII (all
// >= 0x80) are none of them.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

int32_t ReadTypedNumber(std::string_view text) {
  if (text.size() > kTypedNumberMaxBytes) text = text.substr(0, kTypedNumberMaxBytes);
  std::size_t p = 0;
  while (p < text.size() && IsSpace(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';

  // Accumulate in 64 bits and stop growing once past the 32-bit range; at most 19 digits fit.
  constexpr int64_t kBeyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
  int64_t magnitude = 0;
  for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
    if (magnitude < kBeyond) magnitude = magnitude * 10 + (text[p] - '0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

MailFormState WithTypedNumbers(MailFormState form, const TypedTexts& typed) {
  // Whether a number counts depends on the lists and hidden mode alone, never on another number.
  for (const FormFieldInfo& field : kFormFields) {
    if (field.kind == FieldKind::kList) continue;
    const std::string_view text = typed[static_cast<std::size_t>(field.id)];
    form.*field.member = FieldEnabled(form, field.id) ? ReadTypedNumber(text) : 0;
  }
  return form;
}

}  // namespace quorvel
