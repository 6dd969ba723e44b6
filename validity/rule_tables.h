// The game's own tables behind its acceptance checks, one struct per row of validity/data/*.tsv.
//
// The tables are generated at build time (text/rule_table.py), which stops the build when a file
// lacks its header, and the compiler when a dense table does not cover every row or value it is for. Dense tables are indexed by their first column; sparse ones
// are sorted by their key and searched. The Find... functions take any 32-bit value and answer
// nullptr (or false) for one that the table does not hold, so no caller can read outside a table.
#pragma once

#include <cstdint>
#include <span>

namespace quorvel {

// dungeons.tsv: one row per dungeon row of the catalog.
struct DungeonRule {
  int16_t row;
  int16_t lastFloor;
  bool missionsAllowed;
  bool deliverAllowed;                   // whether items may be taken in (so whether "deliver" works)
  int16_t friendAreaFirstFloorNonEscort;  // -1: never
};

// dungeons.tsv forbidden_floors, flattened: the fixed and boss floors, sorted by (dungeon, floor).
struct ForbiddenFloor {
  int16_t dungeon;
  int16_t floor;
};

// The mission rank that a floor gives, lowest first.
enum class MissionRank : uint8_t { E, D, C, B, A, S, Star };

// dungeon_floors.tsv: one row per (dungeon, floor) that missions may use, sorted.
struct FloorRule {
  int16_t dungeon;
  int16_t floor;
  MissionRank rankNonEscort;
  MissionRank rankEscort;
  bool forbidden;
  bool friendAreaOkNonEscort;
  bool friendAreaOkEscort;
};

// find_item.tsv: the items that can be found in a dungeon, sorted by (dungeon, item).
struct FindableItem {
  int16_t dungeon;
  int16_t item;
  bool passes;  // the last column: also passes the checks on any mission item
};

// friend_areas.tsv: one row per value of the 6-bit area field.
struct FriendAreaRule {
  int16_t areaCode;
  bool allowedWithRewardCode9;
  bool acceptedInField;
};

// items.tsv: one row per item row of the catalog.
struct ItemRule {
  int16_t row;
  bool missionItemOk;
  bool rewardItemOk;
};

// reward_codes.tsv: one row per value of the 4-bit reward code.
struct RewardCodeRule {
  int16_t code;
  bool accepted;
  bool paysRewardItem;  // the game hands over the mission's reward item
};

// special_flags.tsv: one row per value of the 4-bit special flag.
struct SpecialFlagRule {
  int16_t flag;
  bool accepted;
};

// species_refused.tsv: the species rows that the game refuses as client or target, sorted.
struct RefusedSpecies {
  int16_t row;
  bool asClient;
  bool asTarget;
};

extern const std::span<const DungeonRule> kDungeonRules;
extern const std::span<const ForbiddenFloor> kForbiddenFloors;
extern const std::span<const FloorRule> kFloorRules;
extern const std::span<const FindableItem> kFindableItems;
extern const std::span<const FriendAreaRule> kFriendAreaRules;
extern const std::span<const ItemRule> kItemRules;
extern const std::span<const RewardCodeRule> kRewardCodeRules;
extern const std::span<const SpecialFlagRule> kSpecialFlagRules;
extern const std::span<const RefusedSpecies> kRefusedSpecies;

const DungeonRule* FindDungeonRule(int32_t dungeon);
bool IsForbiddenFloor(int32_t dungeon, int32_t floor);
const FloorRule* FindFloorRule(int32_t dungeon, int32_t floor);
const FindableItem* FindFindableItem(int32_t dungeon, int32_t item);
const FriendAreaRule* FindFriendAreaRule(int32_t areaCode);
const ItemRule* FindItemRule(int32_t item);
const RewardCodeRule* FindRewardCodeRule(int32_t rewardCode);
const SpecialFlagRule* FindSpecialFlagRule(int32_t specialFlag);
// nullptr for a species that the game does not refuse at all.
const RefusedSpecies* FindRefusedSpecies(int32_t species);

}  // namespace quorvel
