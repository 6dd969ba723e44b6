// Looking rows up in the generated tables, safely for any 32-bit key.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// Dense tables: the generator has checked that row i holds key i.
template <typename Row>
const Row* RowAt(std::span<const Row> table, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

// Sparse tables sorted by a key (the generator has checked that keys rise strictly). Keys are
// compared as 32-bit values, so a key beyond the rows' 16 bits simply is not found.
template <typename Row, typename KeyOf, typename Key>
const Row* FindSorted(std::span<const Row> table, KeyOf keyOf, const Key& key) {
  const auto it = std::lower_bound(table.begin(), table.end(), key,
                                   [&](const Row& row, const Key& k) { return keyOf(row) < k; });
  if (it == table.end() || keyOf(*it) != key) return nullptr;
  return &*it;
}

using PairKey = std::pair<int32_t, int32_t>;

}  // namespace

const DungeonRule* FindDungeonRule(int32_t dungeon) { return RowAt(kDungeonRules, dungeon); }

bool IsForbiddenFloor(int32_t dungeon, int32_t floor) {
  const auto keyOf = [](const ForbiddenFloor& r) { return PairKey{r.dungeon, r.floor}; };
  return FindSorted(kForbiddenFloors, keyOf, PairKey{dungeon, floor}) != nullptr;
}

const FloorRule* FindFloorRule(int32_t dungeon, int32_t floor) {
  const auto keyOf = [](const FloorRule& r) { return PairKey{r.dungeon, r.floor}; };
  return FindSorted(kFloorRules, keyOf, PairKey{dungeon, floor});
}

const FindableItem* FindFindableItem(int32_t dungeon, int32_t item) {
  const auto keyOf = [](const FindableItem& r) { return PairKey{r.dungeon, r.item}; };
  return FindSorted(kFindableItems, keyOf, PairKey{dungeon, item});
}

const FriendAreaRule* FindFriendAreaRule(int32_t areaCode) { return RowAt(kFriendAreaRules, areaCode); }

const ItemRule* FindItemRule(int32_t item) { return RowAt(kItemRules, item); }

const RewardCodeRule* FindRewardCodeRule(int32_t rewardCode) { return RowAt(kRewardCodeRules, rewardCode); }

const SpecialFlagRule* FindSpecialFlagRule(int32_t specialFlag) { return RowAt(kSpecialFlagRules, specialFlag); }

const RefusedSpecies* FindRefusedSpecies(int32_t species) {
  const auto keyOf = [](const RefusedSpecies& r) { return int32_t{r.row}; };
  return FindSorted(kRefusedSpecies, keyOf, species);
}

}  // namespace quorvel
