// The game's checks in the game's order: each failing on its own, the earlier of two winning, the
// notes of accepted missions, and verdicts for values outside every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "tests/unit/validity/validity_test_support.h"
#include "validity/mission_verdict.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

using Field = int32_t MailFields::*;

// Pairs a pointer to a MailFields member with the value to store there, so a table row can name a
// field as data and a loop can apply it with f.*a.field = a.value.
struct Assignment {
  Field field;
  int32_t value;
};

// One way of breaking one check, applied to PassingMission().
struct Breach {
  const char* name;
  // The refusal JudgeMission must return when this breach is the first to fail.
  Refusal refusal;
  // Stays empty for the two breaches that no field value can express; the flags below stand for
  // those.
  std::vector<Assignment> set;
  // A flag rather than an assignment, because Judge() recomputes the checksum after the
  // assignments and would wipe out a wrong value set there.
  bool wrongChecksum = false;
  // The mail type is spoiled in the encoded symbols, after the record has been encoded.
  bool wrongMailType = false;
};

// s6 bits 1 to 4 hold the mail type.
void SetMailType(MailSymbols& s, int32_t type) { s[6] = static_cast<uint8_t>((s[6] & ~0x1E) | (type << 1)); }

// Builds the passing mission with the given breaches applied and judges it as an analysed
// password. The steps must stay in this order: fields first, then the checksum over them, then the
// encoding, and last the two spoilers, which would otherwise be overwritten or change what gets
// encoded.
MissionVerdict Judge(const std::vector<const Breach*>& breaches) {
  MailFields f = PassingMission();
  for (const Breach* b : breaches) {
    // Breaches are applied in the order given, so if two of them set the same field, the later
    // value stays.
    for (const Assignment& a : b->set) f.*a.field = a.value;
  }
  // Makes the checksum true for the changed fields. Without this a field breach would also fail
  // the checksum, which is the first check, and the refusal under test would not be reached.
  f.checksum = MailChecksum(f);
  MailSymbols symbols = EncodeMail(f);
  for (const Breach* b : breaches) {
    // The remainder keeps the wrong value within a byte: 255 becomes 0, and any byte value still
    // differs from the true one. The symbols were encoded before this, so the record alone is
    // changed.
    if (b->wrongChecksum) f.checksum = (f.checksum + 1) % 256;
    // Type 4 is written as 4 << 1 = 8 after bits 1 to 4 are cleared; the other bits of the symbol
    // keep their values.
    if (b->wrongMailType) SetMailType(symbols, 4);
  }
  // Passing the symbols is what brings the checksum and mail type checks into play; with nullptr
  // both are skipped.
  return JudgeMission(f, &symbols);
}

// One breach per check, in the game's order. Each sets every field its failure depends on that the
// passing mission does not already give it.
const std::vector<Breach>& OrderedBreaches() {
  // The row order is part of the test: the pair test below expects the row with the lower index to
  // win. A row for a new check belongs at the position where the game makes that check. The table
  // is built once and returned by reference, so the pointers to its rows that the tests pass to
  // Judge() stay valid.
  static const std::vector<Breach> breaches = {
      {"checksum off by one", Refusal::Checksum, {}, true, false},
      {"mail type 4", Refusal::MailType, {}, false, true},
      {"objective 5", Refusal::Objective, {{&MailFields::objective, 5}}},
      {"deliver where no item may be taken", Refusal::DeliverNotAllowed,
       {{&MailFields::objective, 4}, {&MailFields::dungeon, 62}}},
      {"special flag 10", Refusal::SpecialFlag, {{&MailFields::specialFlag, 10}}},
      {"a dungeon without missions", Refusal::Dungeon, {{&MailFields::dungeon, 24}}},
      {"floor 4 of a 3-floor dungeon", Refusal::FloorBeyondLast, {{&MailFields::floor, 4}}},
      {"a boss floor", Refusal::FloorForbidden, {{&MailFields::dungeon, 2}, {&MailFields::floor, 9}}},
      {"a species that never asks", Refusal::Client, {{&MailFields::client, 14}}},
      {"a species that is never rescued", Refusal::Target, {{&MailFields::objective, 1}, {&MailFields::target, 14}}},
      {"私を助けて for someone else", Refusal::TargetNotClient, {{&MailFields::target, 2}}},
      {"no item as mission item", Refusal::MissionItem, {{&MailFields::item, 0}}},
      {"an item not found in ちいさなもり", Refusal::FindItem, {{&MailFields::objective, 3}}},
      {"reward code 4", Refusal::RewardCode, {{&MailFields::rewardCode, 4}}},
      {"a reward item on the refused list", Refusal::RewardItem, {{&MailFields::rewardItem, 36}}},
      {"area field 58", Refusal::AreaField, {{&MailFields::rewardArea, 58}}},
      {"friend area that no mail gives", Refusal::FriendAreaNotOffered,
       {{&MailFields::rewardCode, 9}, {&MailFields::rewardArea, 11}}},
      {"friend area on a rank E mission", Refusal::FriendAreaRankTooLow,
       {{&MailFields::rewardCode, 9}, {&MailFields::rewardArea, 10}}},
  };
  return breaches;
}

TEST(JudgeMission, TheFormsStartStateAndThePassingMissionAreAccepted) {
  // The untouched form must already describe an acceptable mission. It goes in without symbols, as
  // a created mission does, while the passing mission below takes the analysed path.
  EXPECT_EQ(JudgeMission(MailFieldsFromForm(MailFormState{}), nullptr).refusal, Refusal::None);
  const MissionVerdict analysed = JudgeAnalysed(PassingMission());
  EXPECT_EQ(analysed.refusal, Refusal::None);
  EXPECT_EQ(analysed.note, Note::None);
  // note holds a single note, so the bits are compared too, to show that no further one was raised
  // behind it.
  EXPECT_EQ(analysed.noteBits, 0);
}

// Shows that each row really reaches its own check: a breach that tripped an earlier check by
// accident would come back with that check's refusal instead.
TEST(JudgeMission, EachCheckFailsOnItsOwn) {
  for (const Breach& b : OrderedBreaches()) {
    SCOPED_TRACE(b.name);
    const MissionVerdict v = Judge({&b});
    EXPECT_EQ(v.refusal, b.refusal);
    // A refused mission carries no note, whatever its other fields hold.
    EXPECT_EQ(v.note, Note::None);
  }
  // The same checks at the edges of their tables and beyond them.
  const std::vector<Breach> edges = {
      {"negative objective", Refusal::Objective, {{&MailFields::objective, -1}}},
      {"deliver in a dungeon of the refused tail", Refusal::DeliverNotAllowed,
       {{&MailFields::objective, 4}, {&MailFields::dungeon, 70}}},
      {"deliver outside the dungeon table is a dungeon refusal", Refusal::Dungeon,
       {{&MailFields::objective, 4}, {&MailFields::dungeon, 98}}},
      {"negative special flag", Refusal::SpecialFlag, {{&MailFields::specialFlag, -1}}},
      {"special flag 16", Refusal::SpecialFlag, {{&MailFields::specialFlag, 16}}},
      {"dungeon 63 and above", Refusal::Dungeon, {{&MailFields::dungeon, 63}}},
      {"dungeon beyond the catalog", Refusal::Dungeon, {{&MailFields::dungeon, 98}}},
      {"negative dungeon", Refusal::Dungeon, {{&MailFields::dungeon, -1}}},
      {"floor 7 bits can hold, but beyond", Refusal::FloorBeyondLast, {{&MailFields::floor, 127}}},
      // No password carries one, but a record that holds one is refused, not taken.
      {"a negative floor", Refusal::FloorBeyondLast, {{&MailFields::floor, -5}}},
      {"a boss floor below the last", Refusal::FloorForbidden,
       {{&MailFields::dungeon, 27}, {&MailFields::floor, 80}}},
      {"client 0", Refusal::Client, {{&MailFields::client, 0}, {&MailFields::target, 0}}},
      {"client 424", Refusal::Client, {{&MailFields::client, 424}, {&MailFields::target, 424}}},
      {"negative client", Refusal::Client, {{&MailFields::client, -1}}},
      {"a form of another species as client", Refusal::Client, {{&MailFields::client, 202}}},
      {"target 424", Refusal::Target, {{&MailFields::objective, 2}, {&MailFields::target, 424}}},
      {"negative target", Refusal::Target, {{&MailFields::objective, 1}, {&MailFields::target, -1}}},
      {"アイテムを探して for someone else", Refusal::TargetNotClient,
       {{&MailFields::objective, 3}, {&MailFields::target, 2}, {&MailFields::item, 55}}},
      {"thrown item as mission item", Refusal::MissionItem, {{&MailFields::item, 1}}},
      {"money as mission item", Refusal::MissionItem, {{&MailFields::item, 105}}},
      {"used machine as mission item", Refusal::MissionItem, {{&MailFields::item, 124}}},
      {"item beyond the catalog", Refusal::MissionItem, {{&MailFields::item, 240}}},
      {"an item found elsewhere only", Refusal::FindItem, {{&MailFields::objective, 3}, {&MailFields::item, 67}}},
      {"reward code 10", Refusal::RewardCode, {{&MailFields::rewardCode, 10}}},
      {"negative reward code", Refusal::RewardCode, {{&MailFields::rewardCode, -1}}},
      {"reward item beyond the catalog", Refusal::RewardItem, {{&MailFields::rewardItem, 240}}},
      {"reward item refused, even when not paid", Refusal::RewardItem,
       {{&MailFields::rewardCode, 0}, {&MailFields::rewardItem, 239}}},
      {"area field beyond 6 bits", Refusal::AreaField, {{&MailFields::rewardArea, 64}}},
      {"negative area field", Refusal::AreaField, {{&MailFields::rewardArea, -1}}},
      {"friend area 0", Refusal::FriendAreaNotOffered, {{&MailFields::rewardCode, 9}}},
      {"friend area where the non-escort rank first allows it", Refusal::FriendAreaRankTooLow,
       {{&MailFields::rewardCode, 9}, {&MailFields::rewardArea, 36}, {&MailFields::dungeon, 3},
        {&MailFields::floor, 0}}},
  };
  // The refusal alone is compared here. Some rows disturb more than the check they name: "negative
  // client" changes the client without its target, and the client refusal must still be the one
  // returned.
  for (const Breach& b : edges) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(Judge({&b}).refusal, b.refusal);
  }
}

std::set<const void*> FieldsOf(const Breach& b) {
  std::set<const void*> fields;
  const MailFields probe;
  for (const Assignment& a : b.set) fields.insert(&(probe.*a.field));
  return fields;
}

// Tries the breaches two at a time, so that both checks would fail and the order between them
// decides the verdict.
TEST(JudgeMission, OfTwoFailingChecksTheEarlierIsNamed) {
  const std::vector<Breach>& breaches = OrderedBreaches();
  int pairs = 0;
  for (std::size_t i = 0; i < breaches.size(); ++i) {
    // Starting at i + 1 forms each pair once and makes i the earlier check, so breaches[i]
    // supplies the expected refusal in both calls below.
    for (std::size_t j = i + 1; j < breaches.size(); ++j) {
      std::set<const void*> overlap;
      const auto a = FieldsOf(breaches[i]);
      const auto b = FieldsOf(breaches[j]);
      std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(overlap, overlap.end()));
      if (!overlap.empty()) continue;  // the two cannot both hold
      SCOPED_TRACE(std::string(breaches[i].name) + " + " + breaches[j].name);
      EXPECT_EQ(Judge({&breaches[i], &breaches[j]}).refusal, breaches[i].refusal);
      // The same pair applied in the opposite order. The verdict must follow the order of the
      // checks, not the order in which the fields were set.
      EXPECT_EQ(Judge({&breaches[j], &breaches[i]}).refusal, breaches[i].refusal);
      ++pairs;
    }
  }
  // The 18 rows form 18 * 17 / 2 = 153 pairs, so this bound still holds with up to 27 of them
  // skipped and fails from the 28th on.
  EXPECT_GT(pairs, 125);  // most pairs combine; a shrinking count means the table lost its spread
}

TEST(JudgeMission, ACreatedPasswordSkipsChecksumAndMailType) {
  MailFields f = PassingMission();
  f.checksum = 0;  // creation leaves it unset; EncodeMail computes it
  EXPECT_EQ(JudgeMission(f, nullptr).refusal, Refusal::None);
  // The same record on the analysed path is refused, which also relies on the true checksum of the
  // passing mission not being 0.
  EXPECT_EQ(JudgeAnalysed(f).refusal, Refusal::Checksum);
}

// A mission made by the form is judged as the game reads its password: a typed number beyond its
// bits is cut (the floor keeps 7 bits) or spills (文面 bit 8 up into the ID, ID bit 16 up into the
// dungeon), and the stored checksum is still the one of the typed numbers.
TEST(JudgeCreatedMission, TheGameJudgesThePasswordNotTheForm) {
  struct Case {
    const char* name;
    // What the user types into the form; the other form fields keep their start values.
    int32_t floor, mailText, mailId;
    Refusal refusal;
    Note note;
    // The typed numbers that do not fit their bits. Being listed here does not by itself mean a
    // refusal: floor 1027 is listed and the mission is accepted with a note.
    std::vector<TypedNumber> unfit;
    int32_t readFloor, readText, readId, readDungeon;  // what the password carries
  };
  using enum TypedNumber;
  // Floor 200 = 128 + 72 is read as 72 and the checksum no longer agrees, while 1027 = 1024 + 3 is
  // read as 3 with a checksum that still does. Floor 1096 = 1024 + 72 also gets past the checksum,
  // then fails because 72 lies beyond the last floor. ID 70000 = 65536 + 4464 leaves 4464 in the
  // ID and adds 1 to dungeon 0. Negative numbers count as their two's complement bits: -5 keeps
  // 123 in seven bits, and ID -1 fills the ID with 65535 and puts 15 into the dungeon.
  const Case cases[] = {
      {"the form's start state", 3, 0, 0, Refusal::None, Note::None, {}, 3, 0, 0, 0},
      {"the largest numbers that fit", 3, 255, 65535, Refusal::None, Note::None, {}, 3, 255, 65535, 0},
      {"floor 127 fits, but is beyond the last", 127, 0, 0, Refusal::FloorBeyondLast, Note::None, {}, 127, 0, 0, 0},
      {"floor 200", 200, 0, 0, Refusal::Checksum, Note::None, {Floor}, 72, 0, 0, 0},
      {"floor -5", -5, 0, 0, Refusal::Checksum, Note::None, {Floor}, 123, 0, 0, 0},
      {"floor 1027, whose lost bits leave the checksum", 1027, 0, 0, Refusal::None, Note::NumberReadOtherwise,
       {Floor}, 3, 0, 0, 0},
      {"floor 1096 read as 72", 1096, 0, 0, Refusal::FloorBeyondLast, Note::None, {Floor}, 72, 0, 0, 0},
      {"the lowest floor read as 0", INT32_MIN, 0, 0, Refusal::None, Note::NumberReadOtherwise, {Floor}, 0, 0, 0, 0},
      {"文面 256 read as 文面 0, ID 1", 3, 256, 0, Refusal::None, Note::NumberReadOtherwise, {MailText}, 3, 0, 1, 0},
      {"文面 -1", 3, -1, 0, Refusal::Checksum, Note::None, {MailText}, 3, 255, 63, 0},
      {"ID 70000 read in another dungeon", 3, 0, 70000, Refusal::None, Note::NumberReadOtherwise, {MailId}, 3, 0,
       4464, 1},
      {"ID -1", 3, 0, -1, Refusal::Checksum, Note::None, {MailId}, 3, 0, 65535, 15},
      {"floor 200 and 文面 256", 200, 256, 0, Refusal::Checksum, Note::None, {Floor, MailText}, 72, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailFormState form;
    form.m_nFloor = c.floor, form.m_nMailText = c.mailText, form.m_nMailId = c.mailId;
    const MailFields record = MailFieldsFromForm(form);
    // The record as it comes back out of the password, with the cuts and spills done. These values
    // are checked first, so that a wrong verdict can be told apart from a wrong reading.
    const MailFields seen = ReadByTheGame(record);
    EXPECT_EQ(seen.floor, c.readFloor);
    EXPECT_EQ(seen.mailText, c.readText);
    EXPECT_EQ(seen.mailId, c.readId);
    EXPECT_EQ(seen.dungeon, c.readDungeon);
    EXPECT_EQ(seen.checksum, MailChecksum(record));  // stored from the typed numbers

    // Takes the record with the typed numbers, not the one read back: in seen a floor of 200 has
    // already become 72 and would look as if it fitted.
    const MissionVerdict v = JudgeCreatedMission(record);
    EXPECT_EQ(v.refusal, c.refusal);
    EXPECT_EQ(v.note, c.note);
    uint8_t unfit = 0;
    // unfitNumbers is a bit set in which each TypedNumber uses the bit of its own enumerator
    // value. Renumbering the enumerators moves the bits on both sides together.
    for (TypedNumber n : c.unfit) unfit |= static_cast<uint8_t>(1u << static_cast<int>(n));
    EXPECT_EQ(v.unfitNumbers, unfit);
    // The form's record handed to JudgeMission without symbols is judged the same way.
    const MissionVerdict same = JudgeMission(record, nullptr);
    // A null symbols pointer is the sign of a created mission, so both entry points must agree on
    // the verdict, the notes and the unfit numbers.
    EXPECT_EQ(same.refusal, v.refusal);
    EXPECT_EQ(same.noteBits, v.noteBits);
    EXPECT_EQ(same.unfitNumbers, v.unfitNumbers);
  }
}

// 256 is 1 << 8, one place above the eight bits of the mail text, so it lands in bit 0 of the ID
// and reads as ID 1.
TEST(JudgeCreatedMission, MailText256MakesThePasswordOfMailText0Id1) {
  MailFormState spilled, plain;
  spilled.m_nMailText = 256;
  plain.m_nMailId = 1;
  // Compares the whole encoded symbols, checksum included: from the password alone the two
  // missions cannot be told apart.
  EXPECT_EQ(EncodeMail(MailFieldsFromForm(spilled)), EncodeMail(MailFieldsFromForm(plain)));
  // Pins the checksum as a plain number, so a change in how it is computed shows up here even if
  // both encodings change alike.
  EXPECT_EQ(MailChecksum(MailFieldsFromForm(spilled)), 44);
  // Accepted() looks at the refusal alone, so the note about a number read otherwise does not turn
  // this into a failure.
  EXPECT_TRUE(JudgeCreatedMission(MailFieldsFromForm(spilled)).Accepted());
  EXPECT_TRUE(JudgeCreatedMission(MailFieldsFromForm(plain)).Accepted());
}

TEST(JudgeMission, AcceptedMissionsWorthAWord) {
  struct Case {
    const char* name;
    std::vector<Assignment> set;
    // The note that the verdict puts forward when several apply. With floor 0, target 0, an
    // unusual reward and a special flag together it is FloorZero.
    Note first;
    // The full set expected in noteBits, whatever their order here; empty means that no bit may be
    // set.
    std::vector<Note> all;
  };
  const Case cases[] = {
      {"floor 0", {{&MailFields::floor, 0}}, Note::FloorZero, {Note::FloorZero}},
      {"target 0 rescued", {{&MailFields::objective, 1}, {&MailFields::target, 0}}, Note::TargetZero, {Note::TargetZero}},
      {"target 0 escorted", {{&MailFields::objective, 2}, {&MailFields::target, 0}}, Note::TargetZero, {Note::TargetZero}},
      {"nothing as the paid reward", {{&MailFields::rewardCode, 7}, {&MailFields::rewardItem, 0}},
       Note::UnusualRewardItem, {Note::UnusualRewardItem}},
      {"a thrown item as the paid reward", {{&MailFields::rewardCode, 8}, {&MailFields::rewardItem, 8}},
       Note::UnusualRewardItem, {Note::UnusualRewardItem}},
      {"money as the paid reward", {{&MailFields::rewardCode, 1}, {&MailFields::rewardItem, 105}},
       Note::UnusualRewardItem, {Note::UnusualRewardItem}},
      {"a used machine as the paid reward", {{&MailFields::rewardCode, 2}, {&MailFields::rewardItem, 124}},
       Note::UnusualRewardItem, {Note::UnusualRewardItem}},
      {"special flag 1", {{&MailFields::specialFlag, 1}}, Note::SpecialFlag, {Note::SpecialFlag}},
      {"special flag 9", {{&MailFields::specialFlag, 9}}, Note::SpecialFlag, {Note::SpecialFlag}},
      {"floor 0, target 0, nothing paid, flag 4",
       {{&MailFields::floor, 0}, {&MailFields::objective, 1}, {&MailFields::target, 0}, {&MailFields::rewardCode, 7},
        {&MailFields::rewardItem, 0}, {&MailFields::specialFlag, 4}},
       Note::FloorZero, {Note::FloorZero, Note::TargetZero, Note::UnusualRewardItem, Note::SpecialFlag}},
      // Not worth a word: the item is not paid, or the reward is a friend area the rank allows.
      {"nothing as an unpaid reward item", {{&MailFields::rewardCode, 0}, {&MailFields::rewardItem, 0}}, Note::None, {}},
      {"money reward code 5", {{&MailFields::rewardCode, 5}, {&MailFields::rewardItem, 1}}, Note::None, {}},
      {"friend area on an escort", {{&MailFields::objective, 2}, {&MailFields::rewardCode, 9}, {&MailFields::rewardArea, 14}},
       Note::None, {}},
      {"friend area from the first allowed floor",
       {{&MailFields::rewardCode, 9}, {&MailFields::rewardArea, 35}, {&MailFields::dungeon, 3}, {&MailFields::floor, 1}},
       Note::None, {}},
      {"find an item that ちいさなもり has", {{&MailFields::objective, 3}, {&MailFields::item, 66}}, Note::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailFields f = PassingMission();
    for (const Assignment& a : c.set) f.*a.field = a.value;
    // The checksum is renewed after the assignments, since a stale one would end the analysed path
    // in a refusal before any note was considered.
    const MissionVerdict v = JudgeAnalysed(WithTrueChecksum(f));
    // Fatal on purpose: notes belong to accepted missions, so after a refusal the comparisons
    // below would say nothing.
    ASSERT_EQ(v.refusal, Refusal::None);
    EXPECT_EQ(v.note, c.first);
    uint8_t expected = 0;
    // Note n is bit n, so the combined case expects four bits at once, while v.note can name just
    // one of them.
    for (Note n : c.all) expected |= static_cast<uint8_t>(1u << static_cast<int>(n));
    EXPECT_EQ(v.noteBits, expected);
  }
}

// Every field over values inside, at the edge of and far outside its table, alone and all at once,
// created and analysed: a verdict, a line that agrees with it, and (under the sanitizers) no read
// outside a table.
TEST(JudgeMission, AnyValueGivesAVerdict) {
  // Many values come in pairs on either side of a limit: 57 and 58 for the area field, 127 and 128
  // for seven bits, 239 and 240 for items, 423 and 424 for species. The two extremes of int32_t
  // catch arithmetic or narrowing done before a range check.
  const int32_t values[] = {INT32_MIN, -129, -1, 0, 1, 3, 9, 10, 57, 58, 63, 64, 97, 98, 99, 127, 128,
                            239, 240, 255, 256, 423, 424, 511, 512, 65535, 65536, INT32_MAX};
  const Field fields[] = {&MailFields::objective, &MailFields::specialFlag, &MailFields::client,
                          &MailFields::target,    &MailFields::item,        &MailFields::rewardCode,
                          &MailFields::rewardItem, &MailFields::rewardArea, &MailFields::mailText,
                          &MailFields::mailId,    &MailFields::dungeon,     &MailFields::floor,
                          &MailFields::checksum};
  const auto check = [](const MailFields& f) {
    const MailSymbols symbols = EncodeMail(f);
    // Each record is judged twice, as created (null) and as analysed. The cast gives both list
    // elements the same type, without which the loop over the braced list would not compile.
    for (const MailSymbols* s : {static_cast<const MailSymbols*>(nullptr), &symbols}) {
      const MissionVerdict v = JudgeMission(f, s);
      // Returns from the lambda alone, so the remaining values are still tried. A refusal numbered
      // after FriendAreaRankTooLow would need this bound moved.
      ASSERT_LE(static_cast<int>(v.refusal), static_cast<int>(Refusal::FriendAreaRankTooLow));
      EXPECT_EQ(v.Accepted(), v.refusal == Refusal::None);
      const std::string line = VerdictLine(v, f, s != nullptr);
      // rfind with position 0 can match at the start of the line and nowhere else, which makes it
      // a prefix test. The mark must agree with the verdict.
      EXPECT_EQ(line.rfind(v.Accepted() ? Sjis(u8"判定：○") : Sjis(u8"判定：×"), 0), 0u) << line;
      // Demands some text after the fixed opening. The circle and the cross are two bytes each in
      // Shift_JIS, so the length of the accepted opening serves for refused lines too.
      EXPECT_GT(line.size(), std::string(s != nullptr ? Sjis(u8"判定：○　解析したメール：") : Sjis(u8"判定：○　")).size()) << line;
      EXPECT_TRUE(FitsTheStatusControl(line, kVerdictSecondLineIndent));
    }
  };
  for (Field field : fields) {
    for (int32_t value : values) {
      MailFields f = PassingMission();
      // The checksum is not renewed here, so the analysed pass may stop at it. The pass without
      // symbols ignores the stored value and carries the field on to the later checks.
      f.*field = value;
      check(f);
      MailFields all;
      // With the same value everywhere, lookups that take two keys, such as dungeon and floor,
      // meet both out of range together.
      for (Field g : fields) all.*g = value;
      check(all);
    }
  }
}

}  // namespace
}  // namespace quorvel
