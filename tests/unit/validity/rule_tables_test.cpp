// The generated tables hold exactly the rows of their files, cover the values a password can carry,
// and the two dungeon files agree with each other.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "catalogs/catalogs.h"
#include "codec/game_facts.h"
#include "codec/mail_fields.h"
#include "tests/unit/validity/tsv_reader.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// std::stoi throws on a cell that does not start with a number, an empty one included, so a
// damaged file ends the test instead of being read as 0.
int Int(const std::string& cell) { return std::stoi(cell); }

TEST(RuleTables, DenseTablesCoverTheCatalogsAndTheFieldWidths) {
  // A dense table is indexed by its key, so its size decides which keys have a row. For the three
  // tables sized by a field width that is every value the field can hold: 64 for the reward area
  // and 16 each for the reward code and the special flag.
  EXPECT_EQ(kDungeonRules.size(), static_cast<std::size_t>(kDungeonRows));
  EXPECT_EQ(kItemRules.size(), static_cast<std::size_t>(kItemRows));
  EXPECT_EQ(kFriendAreaRules.size(), std::size_t{1} << field_width::kRewardArea);
  EXPECT_EQ(kRewardCodeRules.size(), std::size_t{1} << field_width::kRewardCode);
  EXPECT_EQ(kSpecialFlagRules.size(), std::size_t{1} << field_width::kSpecialFlag);
  // Keys outside every table find nothing.
  for (int32_t outside : {INT32_MIN, -1, INT32_MAX}) {
    EXPECT_EQ(FindDungeonRule(outside), nullptr) << outside;
    EXPECT_EQ(FindFriendAreaRule(outside), nullptr) << outside;
    EXPECT_EQ(FindItemRule(outside), nullptr) << outside;
    EXPECT_EQ(FindRewardCodeRule(outside), nullptr) << outside;
    EXPECT_EQ(FindSpecialFlagRule(outside), nullptr) << outside;
    EXPECT_EQ(FindRefusedSpecies(outside), nullptr) << outside;
    // Lookups with two keys are tried with one key out of range at a time, so a check missing for
    // either of them would show.
    EXPECT_EQ(FindFloorRule(0, outside), nullptr) << outside;
    EXPECT_EQ(FindFloorRule(outside, 1), nullptr) << outside;
    EXPECT_EQ(FindFindableItem(outside, 55), nullptr) << outside;
    EXPECT_EQ(FindFindableItem(0, outside), nullptr) << outside;
    EXPECT_FALSE(IsForbiddenFloor(outside, 99)) << outside;
    EXPECT_FALSE(IsForbiddenFloor(20, outside)) << outside;
  }
  // The first key past the end of each dense table, where a comparison with <= instead of < would
  // read one row too far.
  EXPECT_EQ(FindDungeonRule(kDungeonRows), nullptr);
  EXPECT_EQ(FindItemRule(kItemRows), nullptr);
  EXPECT_EQ(FindFriendAreaRule(64), nullptr);
  EXPECT_EQ(FindRewardCodeRule(16), nullptr);
  EXPECT_EQ(FindSpecialFlagRule(16), nullptr);
  // A 32-bit key whose low 16 bits name a row must not find that row.
  EXPECT_EQ(FindRefusedSpecies(14 + 65536), nullptr);
  // 20 + 65536 = 65556 cut to 16 bits is 20 again, so a lookup that narrowed the key before
  // comparing would report dungeon 20. The next line does the same with the floor.
  EXPECT_FALSE(IsForbiddenFloor(20 + 65536, 99));
  EXPECT_FALSE(IsForbiddenFloor(20, 99 + 65536));
}

TEST(RuleTables, EveryGeneratedRowIsItsFilesRow) {
  {
    const auto rows = ReadTsv("dungeons");
    ASSERT_EQ(rows.size(), kDungeonRules.size());
    std::size_t forbidden = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DungeonRule& d = kDungeonRules[i];
      EXPECT_EQ(d.row, Int(rows[i][0]));
      EXPECT_EQ(d.lastFloor, Int(rows[i][1]));
      EXPECT_EQ(d.missionsAllowed, Yes(rows[i][2]));
      EXPECT_EQ(d.deliverAllowed, Yes(rows[i][3]));
      EXPECT_EQ(d.friendAreaFirstFloorNonEscort, rows[i][5] == "never" ? -1 : Int(rows[i][5]));
      std::stringstream list(rows[i][4]);
      for (std::string floor; std::getline(list, floor, ',');) {
        ASSERT_LT(forbidden, kForbiddenFloors.size());
        EXPECT_EQ(kForbiddenFloors[forbidden].dungeon, d.row);
        EXPECT_EQ(kForbiddenFloors[forbidden].floor, Int(floor));
        EXPECT_TRUE(IsForbiddenFloor(d.row, Int(floor)));
        ++forbidden;
      }
    }
    EXPECT_EQ(forbidden, kForbiddenFloors.size());
  }
  {
    const auto rows = ReadTsv("dungeon_floors");
    ASSERT_EQ(rows.size(), kFloorRules.size());
    const std::map<std::string, MissionRank> ranks = {
        {"E", MissionRank::E}, {"D", MissionRank::D}, {"C", MissionRank::C},      {"B", MissionRank::B},
        {"A", MissionRank::A}, {"S", MissionRank::S}, {"STAR", MissionRank::Star}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const FloorRule* r = FindFloorRule(Int(rows[i][0]), Int(rows[i][1]));
      ASSERT_EQ(r, &kFloorRules[i]) << i;
      EXPECT_EQ(r->rankNonEscort, ranks.at(rows[i][2])) << i;
      EXPECT_EQ(r->rankEscort, ranks.at(rows[i][3])) << i;
      EXPECT_EQ(r->forbidden, Yes(rows[i][4])) << i;
      EXPECT_EQ(r->friendAreaOkNonEscort, Yes(rows[i][5])) << i;
      EXPECT_EQ(r->friendAreaOkEscort, Yes(rows[i][6])) << i;
    }
  }
  {
    const auto rows = ReadTsv("find_item");
    ASSERT_EQ(rows.size(), kFindableItems.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const FindableItem* r = FindFindableItem(Int(rows[i][0]), Int(rows[i][1]));
      ASSERT_EQ(r, &kFindableItems[i]) << i;
      EXPECT_EQ(r->passes, Yes(rows[i][2])) << i;
    }
  }
  {
    const auto rows = ReadTsv("friend_areas");
    ASSERT_EQ(rows.size(), kFriendAreaRules.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const FriendAreaRule* r = FindFriendAreaRule(Int(rows[i][0]));
      ASSERT_EQ(r, &kFriendAreaRules[i]);
      EXPECT_EQ(r->allowedWithRewardCode9, Yes(rows[i][1])) << i;
      EXPECT_EQ(r->acceptedInField, Yes(rows[i][2])) << i;
    }
  }
  {
    const auto rows = ReadTsv("items");
    ASSERT_EQ(rows.size(), kItemRules.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ItemRule* r = FindItemRule(Int(rows[i][0]));
      ASSERT_EQ(r, &kItemRules[i]);
      EXPECT_EQ(r->missionItemOk, Yes(rows[i][1])) << i;
      EXPECT_EQ(r->rewardItemOk, Yes(rows[i][3])) << i;
    }
  }
  {
    const auto rows = ReadTsv("reward_codes");
    ASSERT_EQ(rows.size(), kRewardCodeRules.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const RewardCodeRule* r = FindRewardCodeRule(Int(rows[i][0]));
      ASSERT_EQ(r, &kRewardCodeRules[i]);
      EXPECT_EQ(r->accepted, Yes(rows[i][1])) << i;
      // The codec's facts of each code, which the summary and the form's enable decision read,
      // against the file's descriptions of what the game pays.
      const std::string& paid = rows[i][2];
      EXPECT_EQ(PaysRewardItem(r->code), r->paysRewardItem) << r->code;
      EXPECT_EQ(PaysMoney(r->code), paid.starts_with("money")) << r->code;
      EXPECT_EQ(r->code == kFriendAreaRewardCode, paid.find("friend area") != std::string::npos) << r->code;
    }
    // Read from the file's descriptions: money alone (0, 5) and the friend area (9) pay no item.
    for (int32_t code : {1, 2, 3, 6, 7, 8}) EXPECT_TRUE(FindRewardCodeRule(code)->paysRewardItem) << code;
    for (int32_t code : {0, 4, 5, 9, 10, 15}) EXPECT_FALSE(FindRewardCodeRule(code)->paysRewardItem) << code;
  }
  {
    const auto rows = ReadTsv("special_flags");
    ASSERT_EQ(rows.size(), kSpecialFlagRules.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(FindSpecialFlagRule(Int(rows[i][0]))->accepted, Yes(rows[i][1])) << i;
    }
  }
  {
    const auto rows = ReadTsv("species_refused");
    ASSERT_EQ(rows.size(), kRefusedSpecies.size());
    std::map<int, std::pair<bool, bool>> refused;
    for (const TsvRow& r : rows) refused[Int(r[0])] = {Yes(r[1]), Yes(r[2])};
    // Every species row, listed or not: a listed row is found with its two columns, others are not.
    for (int32_t species = -1; species <= kSpeciesRows; ++species) {
      const RefusedSpecies* r = FindRefusedSpecies(species);
      const auto it = refused.find(species);
      ASSERT_EQ(r != nullptr, it != refused.end()) << species;
      if (r == nullptr) continue;
      EXPECT_EQ(r->asClient, it->second.first) << species;
      EXPECT_EQ(r->asTarget, it->second.second) << species;
    }
  }
}

// The forbidden floors and the friend-area floors are stated twice, per dungeon and per floor. The
// checks read the forbidden floors per dungeon and the friend-area ranks per floor, so a change to one
// file that the other does not follow would make the verdicts contradict each other.
TEST(RuleTables, TheTwoDungeonFilesAgree) {
  for (const DungeonRule& d : kDungeonRules) {
    // The agreement is demanded just for dungeons that take missions; the floors of the others are
    // not looked up.
    if (!d.missionsAllowed) continue;
    // Floor 0 is included because a mission may name it, and the last floor is part of the
    // dungeon.
    for (int32_t floor = 0; floor <= d.lastFloor; ++floor) {
      SCOPED_TRACE("dungeon " + std::to_string(d.row) + " floor " + std::to_string(floor));
      const FloorRule* r = FindFloorRule(d.row, floor);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->forbidden, IsForbiddenFloor(d.row, floor));
      // The test against -1 has to come first, since floor >= -1 would allow the friend area
      // everywhere in a dungeon marked "never". With a first floor of 1, floor 0 is out and floor
      // 1 and later are in.
      const bool fromFirstFloor = d.friendAreaFirstFloorNonEscort >= 0 && floor >= d.friendAreaFirstFloorNonEscort;
      EXPECT_EQ(r->friendAreaOkNonEscort, fromFirstFloor);
    }
    // The floor file must stop at the same floor as the dungeon file: a dungeon whose last floor
    // is 3 has rows 0 to 3 and none for 4.
    EXPECT_EQ(FindFloorRule(d.row, d.lastFloor + 1), nullptr);
  }
}

}  // namespace
}  // namespace quorvel
