// The catalogs behind the form's drop-down lists, and the two code tables.
//
// A row's index is the value a password carries, so rows are never sorted, merged or removed; two
// rows may read the same. Texts are Shift-JIS (code page 932), at most 30 bytes, zero-terminated.
// The rows come from catalogs/data/*.txt (UTF-8), turned into these tables at build time.
#pragma once

#include <cstdint>

namespace quorvel {

inline constexpr int32_t kObjectiveRows = 5;
inline constexpr int32_t kSpeciesRows = 424;
inline constexpr int32_t kItemRows = 240;
inline constexpr int32_t kRewardTypeRows = 5;
inline constexpr int32_t kRewardAreaRows = 4;
inline constexpr int32_t kDungeonRows = 98;

extern const char* const ObjectiveCatalog[kObjectiveRows];
extern const char* const SpeciesCatalog[kSpeciesRows];
extern const char* const ItemCatalog[kItemRows];
extern const char* const RewardTypeCatalog[kRewardTypeRows];
extern const char* const RewardAreaCatalog[kRewardAreaRows];
extern const char* const DungeonCatalog[kDungeonRows];

// The same rows in UTF-8, made with them, for what speaks UTF-8 (the console program's records).
extern const char* const ObjectiveCatalogUtf8[kObjectiveRows];
extern const char* const SpeciesCatalogUtf8[kSpeciesRows];
extern const char* const ItemCatalogUtf8[kItemRows];
extern const char* const RewardTypeCatalogUtf8[kRewardTypeRows];
extern const char* const RewardAreaCatalogUtf8[kRewardAreaRows];
extern const char* const DungeonCatalogUtf8[kDungeonRows];

// Reward-type row to the reward code that the password carries.
extern const int32_t RewardCodeTable[kRewardTypeRows];
// Reward-area row to the area code that the password carries.
extern const int32_t AreaCodeTable[kRewardAreaRows];

// Rows that the codec and the form name by number.
inline constexpr int32_t kItemWhenNoMissionItem = 48;  // packed where a mission carries no item
inline constexpr int32_t kItemWithFriendArea = 77;     // the reward item of a friend-area reward

}  // namespace quorvel
