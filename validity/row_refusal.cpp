/*
 * Decides from the rule tables alone whether one row of one form list is ruled out. The list picks
 * the case, the row is checked against that list's length, and the matching rule gives the answer.
 * Reward type and area rows are first turned into game codes, because their rules are keyed by
 * code.
 */
#include "validity/row_refusal.h"

#include "catalogs/catalogs.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// The same threshold as the verdict's: dungeon rows from here on never take missions.
constexpr int32_t kFirstDungeonWithoutMissions = 63;

// The table holds only species with some refusal, so a row it lacks is accepted. Row 0 is special
// for the client only; as target it is looked up like the others.
RowRefusal SpeciesRefusal(int32_t row, bool asClient) {
  if (asClient && row == 0) return RowRefusal::Placeholder;
  const RefusedSpecies* refused = FindRefusedSpecies(row);
  if (refused == nullptr) return RowRefusal::None;
  if (asClient) return refused->asClient ? RowRefusal::NeverClient : RowRefusal::None;
  return refused->asTarget ? RowRefusal::NeverRescued : RowRefusal::None;
}

bool InList(int32_t row, int32_t rows) { return row >= 0 && row < rows; }

}  // namespace

RowRefusal RowRefusalOf(FormField list, int32_t row) {
  switch (list) {
    case FormField::kClient:
      return InList(row, kSpeciesRows) ? SpeciesRefusal(row, true) : RowRefusal::None;
    case FormField::kTarget:
      return InList(row, kSpeciesRows) ? SpeciesRefusal(row, false) : RowRefusal::None;
    case FormField::kItem: {
      const ItemRule* item = InList(row, kItemRows) ? FindItemRule(row) : nullptr;
      // A missing rule means no refusal here, whereas the reward type, area and dungeon cases
      // refuse without one.
      return item != nullptr && !item->missionItemOk ? RowRefusal::NeverAsked : RowRefusal::None;
    }
    case FormField::kRewardItem: {
      const ItemRule* item = InList(row, kItemRows) ? FindItemRule(row) : nullptr;
      return item != nullptr && !item->rewardItemOk ? RowRefusal::NeverPaid : RowRefusal::None;
    }
    case FormField::kRewardType: {
      // Has to precede the next line, which indexes RewardCodeTable directly with row.
      if (!InList(row, kRewardTypeRows)) return RowRefusal::None;
      const RewardCodeRule* reward = FindRewardCodeRule(RewardCodeTable[row]);
      return reward == nullptr || !reward->accepted ? RowRefusal::NotPaid : RowRefusal::None;
    }
    case FormField::kRewardArea: {
      if (!InList(row, kRewardAreaRows)) return RowRefusal::None;
      // The area list counts only with the friend-area reward, so its code must be one a mail gives.
      const FriendAreaRule* area = FindFriendAreaRule(AreaCodeTable[row]);
      const bool paid = area != nullptr && area->acceptedInField && area->allowedWithRewardCode9;
      return paid ? RowRefusal::None : RowRefusal::NotPaid;
    }
    case FormField::kDungeon: {
      if (!InList(row, kDungeonRows)) return RowRefusal::None;
      const DungeonRule* dungeon = FindDungeonRule(row);
      // Row 62 still depends on missionsAllowed; row 63 is refused even if that flag is set.
      const bool takes = dungeon != nullptr && dungeon->missionsAllowed && row < kFirstDungeonWithoutMissions;
      return takes ? RowRefusal::None : RowRefusal::NoMissions;
    }
    default:
      return RowRefusal::None;
  }
}

}  // namespace quorvel
