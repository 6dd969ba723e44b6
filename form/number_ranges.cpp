/*
 * Steps a number in 64 bits, so adding delta cannot overflow: floor 500 stepped by -1 gives 98.
 */
#include "form/number_ranges.h"

#include <algorithm>

namespace quorvel {

int32_t StepWithinRange(int32_t value, int32_t delta, NumberRange range) {
  const int64_t inRange = std::clamp<int64_t>(value, range.min, range.max);
  return static_cast<int32_t>(std::clamp<int64_t>(inRange + delta, range.min, range.max));
}

}  // namespace quorvel
