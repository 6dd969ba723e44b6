// The mission record and the symbols of one password.
#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

// One rescue mission. Catalog fields hold row indices; rewardCode and rewardArea hold codes.
// Every field is a 32-bit signed value: the typed numbers (mailText, mailId, floor) may lie outside
// the bits that a password holds for them, and packing defines the result for every value.
struct MailFields {
  int32_t objective = 0;
  int32_t specialFlag = 0;
  int32_t client = 0;
  int32_t target = 0;
  int32_t item = 0;
  int32_t rewardCode = 0;
  int32_t rewardItem = 0;
  int32_t rewardArea = 0;
  int32_t mailText = 0;
  int32_t mailId = 0;
  int32_t dungeon = 0;
  int32_t floor = 0;
  int32_t checksum = 0;

  friend bool operator==(const MailFields&, const MailFields&) = default;
};

// How many bits a password holds for each field.
namespace field_width {
inline constexpr int kObjective = 3;
inline constexpr int kSpecialFlag = 4;
inline constexpr int kClient = 9;
inline constexpr int kTarget = 9;
inline constexpr int kItem = 8;
inline constexpr int kRewardCode = 4;
inline constexpr int kRewardItem = 8;
inline constexpr int kRewardArea = 6;
inline constexpr int kMailText = 8;
inline constexpr int kMailId = 16;
inline constexpr int kDungeon = 7;
inline constexpr int kFloor = 7;
inline constexpr int kChecksum = 8;
}  // namespace field_width

inline constexpr int kSymbolCount = 17;

// The 17 seven-bit symbols s0..s16 of one password, in password order.
using MailSymbols = std::array<uint8_t, kSymbolCount>;

}  // namespace quorvel
