// The typed numbers of the form, where the record holds them and how many bits a password gives them.
#pragma once

#include <cstdint>

#include "codec/mail_fields.h"
#include "validity/mission_verdict.h"

namespace quorvel {

struct TypedNumberField {
  TypedNumber number;
  int32_t MailFields::*field;
  int bits;
};

// In the order in which the status line names them: the floor is always on the form, 文面 and ID
// only in hidden mode.
inline constexpr TypedNumberField kTypedNumberFields[] = {
    {TypedNumber::Floor, &MailFields::floor, field_width::kFloor},
    {TypedNumber::MailText, &MailFields::mailText, field_width::kMailText},
    {TypedNumber::MailId, &MailFields::mailId, field_width::kMailId},
};

inline bool FitsBits(int32_t value, int bits) { return value >= 0 && value < (int32_t{1} << bits); }

}  // namespace quorvel
