// The mission form's portable logic: which dependent lists each choice switches on, and how a typed
// number is read. No window code: the main window applies these to its controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel {

// Objective rule: objectives 1 and 2 name a rescue target, 3 and 4 an item; any other value, none.
struct ObjectiveEnables {
  bool targetList;
  bool itemList;
};
ObjectiveEnables ObjectiveRule(int32_t objectiveRow);

// Reward rule: reward types 2 and 3 pay an item, 4 a friend area; any other value, neither.
struct RewardEnables {
  bool rewardItemList;
  bool rewardAreaList;
};
RewardEnables RewardRule(int32_t rewardTypeRow);

// What a numeric edit can hand over: its text is fetched into 20 bytes, so at most 19 are read.
inline constexpr std::size_t kTypedNumberMaxBytes = 19;

// Reads a typed number as the C library's strtol does in base 10, over at most the first 19 bytes:
// leading white space skipped, an optional sign, the decimal digits; the first other byte stops it;
// no digits give 0. A value beyond the 32-bit range is clamped to it.
int32_t ReadTypedNumber(std::string_view text);

}  // namespace quorvel
