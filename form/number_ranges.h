// The ranges of the form's three numeric fields, which their arrows keep to. Typed numbers are not
// held to them: the form takes whatever is typed (typed_number.h reads it).
#pragma once

#include <cstdint>

namespace quorvel {

struct NumberRange {
  int32_t min;
  int32_t max;
};

inline constexpr NumberRange kFloorRange{2, 99};
inline constexpr NumberRange kMailTextRange{0, 255};
inline constexpr NumberRange kMailIdRange{0, 65535};

// One press of an arrow (delta +1 or -1) on a field that holds `value`: the value is brought into
// the range first, so an arrow never leaves it, whatever was typed.
int32_t StepWithinRange(int32_t value, int32_t delta, NumberRange range);

}  // namespace quorvel
