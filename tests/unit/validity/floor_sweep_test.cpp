// Every (dungeon, floor) pair, and far values of both, against dungeons.tsv and dungeon_floors.tsv
// read straight from the files: the dungeon, floor and friend-area checks, and the rank the line names,
// for analysed passwords and for missions made by the form, whose typed floor may not fit the password.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "tests/unit/validity/tsv_reader.h"
#include "tests/unit/validity/validity_test_support.h"
#include "validity/mission_verdict.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

struct DungeonFacts {
  int last;
  bool missions;
  std::set<int> forbidden;
};

std::map<int, DungeonFacts> ReadDungeons() {
  std::map<int, DungeonFacts> dungeons;
  for (const TsvRow& r : ReadTsv("dungeons")) {
    DungeonFacts d{std::stoi(r.at(1)), Yes(r.at(2)), {}};
    std::stringstream list(r.at(4));
    for (std::string floor; std::getline(list, floor, ',');) d.forbidden.insert(std::stoi(floor));
    dungeons[std::stoi(r.at(0))] = d;
  }
  return dungeons;
}

struct FloorFacts {
  std::string rankNonEscort, rankEscort;
  bool okNonEscort, okEscort;
};

std::map<std::pair<int, int>, FloorFacts> ReadFloors() {
  std::map<std::pair<int, int>, FloorFacts> floors;
  for (const TsvRow& r : ReadTsv("dungeon_floors")) {
    floors[{std::stoi(r.at(0)), std::stoi(r.at(1))}] = FloorFacts{r.at(2), r.at(3), Yes(r.at(5)), Yes(r.at(6))};
  }
  return floors;
}

std::string FullWidthRank(const std::string& rank) {
  static const std::map<std::string, std::string> names = {{"E", Sjis(u8"Ｅ")}, {"D", Sjis(u8"Ｄ")}, {"C", Sjis(u8"Ｃ")}, {"B", Sjis(u8"Ｂ")},
                                                           {"A", Sjis(u8"Ａ")}, {"S", Sjis(u8"Ｓ")}, {"STAR", Sjis(u8"★")}};
  return names.at(rank);
}

std::vector<int32_t> SweptDungeons() {
  std::vector<int32_t> rows = {INT32_MIN, -1, INT32_MAX};
  for (int32_t d = 0; d <= 130; ++d) rows.push_back(d);
  return rows;
}

std::vector<int32_t> SweptFloors() {
  std::vector<int32_t> floors = {INT32_MIN, -5, -1, 200, INT32_MAX};
  for (int32_t f = 0; f <= 127; ++f) floors.push_back(f);
  return floors;
}

// What the game's dungeon and floor checks say of a pair, read from the file. No password carries a
// negative floor; a record that holds one is refused for its floor.
Refusal ExpectedRefusal(const std::map<int, DungeonFacts>& dungeons, int32_t dungeon, int32_t floor) {
  const auto it = dungeons.find(dungeon);
  if (it == dungeons.end() || dungeon >= 63 || !it->second.missions) return Refusal::Dungeon;
  if (floor < 0 || floor > it->second.last) return Refusal::FloorBeyondLast;
  if (it->second.forbidden.count(floor) != 0) return Refusal::FloorForbidden;
  return Refusal::None;
}

TEST(FloorSweep, EveryDungeonAndFloorAgainstTheTables) {
  const auto dungeons = ReadDungeons();
  ASSERT_EQ(dungeons.size(), 98u);
  int accepted = 0;
  for (int32_t dungeon : SweptDungeons()) {
    for (int32_t floor : SweptFloors()) {
      SCOPED_TRACE("dungeon " + std::to_string(dungeon) + " floor " + std::to_string(floor));
      MailFields f = PassingMission();
      f.dungeon = dungeon;
      f.floor = floor;
      const Refusal expected = ExpectedRefusal(dungeons, dungeon, floor);
      const MissionVerdict analysed = JudgeAnalysed(WithTrueChecksum(f));
      ASSERT_EQ(analysed.refusal, expected);
      if (expected == Refusal::None) {
        ++accepted;
        EXPECT_EQ(analysed.note, floor == 0 ? Note::FloorZero : Note::None);
      }
    }
  }
  // The files allow 1488 pairs; a count far off means the sweep or the tables lost rows.
  EXPECT_GT(accepted, 1000);
}

// The form's dungeon rows (and the rest of the 7 bits) with every swept typed floor. The password
// keeps the floor's low 7 bits; the checksum, computed from the typed floor, matches the game's only
// when the lost bits do not change it.
TEST(FloorSweep, EveryTypedFloorAsTheGameReadsIt) {
  const auto dungeons = ReadDungeons();
  int readOtherwise = 0;
  for (int32_t dungeon = 0; dungeon < 128; ++dungeon) {
    for (int32_t floor : SweptFloors()) {
      SCOPED_TRACE("dungeon " + std::to_string(dungeon) + " floor " + std::to_string(floor));
      MailFormState form;
      form.m_nDungeon = dungeon;
      form.m_nFloor = floor;
      const MailFields typed = MailFieldsFromForm(form);
      MailFields kept = typed;
      kept.floor = floor & 0x7F;
      const bool fits = kept.floor == floor;
      const bool checksumHolds = MailChecksum(kept) == MailChecksum(typed);
      const Refusal expected = checksumHolds ? ExpectedRefusal(dungeons, dungeon, kept.floor) : Refusal::Checksum;
      const MissionVerdict created = JudgeCreatedMission(typed);
      ASSERT_EQ(created.refusal, expected);
      EXPECT_EQ(created.DoesNotFit(TypedNumber::Floor), !fits);
      if (expected == Refusal::None) {
        EXPECT_EQ(created.Has(Note::NumberReadOtherwise), !fits);
        EXPECT_EQ(created.Has(Note::FloorZero), kept.floor == 0);
        readOtherwise += fits ? 0 : 1;
      }
    }
  }
  // INT32_MIN is read as floor 0 with its checksum intact: the sweep reaches the accepted misreading.
  EXPECT_GT(readOtherwise, 0);
}

TEST(FloorSweep, FriendAreaByTheRankOfEveryFloor) {
  const auto dungeons = ReadDungeons();
  const auto floors = ReadFloors();
  for (int32_t dungeon : SweptDungeons()) {
    for (int32_t floor : SweptFloors()) {
      if (ExpectedRefusal(dungeons, dungeon, floor) != Refusal::None) continue;
      const auto row = floors.find({dungeon, floor});
      for (int32_t objective : {0, 2}) {  // 2 is the escort, ranked by its own column
        SCOPED_TRACE("dungeon " + std::to_string(dungeon) + " floor " + std::to_string(floor) + " objective " +
                     std::to_string(objective));
        MailFields f = PassingMission();
        f.dungeon = dungeon;
        f.floor = floor;
        f.objective = objective;
        f.rewardCode = 9;
        f.rewardArea = 10;
        f.rewardItem = 77;
        const bool escort = objective == 2;
        const bool ok = row != floors.end() && (escort ? row->second.okEscort : row->second.okNonEscort);
        const MissionVerdict v = JudgeMission(f, nullptr);
        ASSERT_EQ(v.refusal, ok ? Refusal::None : Refusal::FriendAreaRankTooLow);
        if (!ok && row != floors.end()) {
          const std::string rank = escort ? row->second.rankEscort : row->second.rankNonEscort;
          EXPECT_NE(VerdictLine(v, f, false).find(Sjis(u8"ランク") + FullWidthRank(rank)), std::string::npos);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
