// The fix step: its one-change fixes against brute force (every value of every field the form uses,
// each judged by the verdict), ordered here by the rule written out independently; every fix taken,
// changing only what it names; and literal cases of the order and of two-change fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "fix/mission_fixes.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "validity/mission_verdict.h"
#include "validity/rule_tables.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

using F = FormField;

bool Taken(const MailFormState& form) {
  const MissionVerdict v = JudgeCreatedMission(MailFieldsFromForm(form));
  return v.Accepted() && !v.Has(Note::FloorZero) && v.unfitNumbers == 0;
}

int32_t& At(MailFormState& form, F field) { return form.*FieldInfo(field).member; }
int32_t Of(const MailFormState& form, F field) { return form.*FieldInfo(field).member; }

// The values that brute force tries for a field: every row of a list; for a typed number a span well
// beyond what a password holds on both sides.
std::vector<int32_t> ValuesToTry(F field) {
  const FormFieldInfo& info = FieldInfo(field);
  std::vector<int32_t> values;
  if (info.kind == FieldKind::kList) {
    for (int32_t r = 0; r < info.rowCount; ++r) values.push_back(r);
  } else {
    const int32_t high = field == F::kFloor ? 300 : field == F::kMailText ? 600 : 70000;
    for (int32_t v = -3; v <= high; ++v) values.push_back(v);
  }
  return values;
}

// The rows that a refusal points at, by list, in the order they are offered.
std::vector<F> PointedLists(Refusal r) {
  switch (r) {
    case Refusal::Objective: return {F::kObjective};
    case Refusal::DeliverNotAllowed: return {F::kDungeon, F::kObjective};
    case Refusal::Dungeon: case Refusal::FloorBeyondLast: case Refusal::FloorForbidden:
    case Refusal::FriendAreaRankTooLow: return {F::kDungeon};
    case Refusal::Client: return {F::kClient};
    case Refusal::Target: case Refusal::TargetNotClient: return {F::kTarget};
    case Refusal::MissionItem: return {F::kItem};
    case Refusal::FindItem: return {F::kDungeon, F::kItem};
    case Refusal::RewardCode: return {F::kRewardType};
    case Refusal::RewardItem: return {F::kRewardItem};
    case Refusal::AreaField: case Refusal::FriendAreaNotOffered: return {F::kRewardArea};
    default: return {};
  }
}

struct Single {
  F field;
  int32_t to;
  std::tuple<int, int, int64_t, int32_t> key;  // tier, list order within the tier, distance, value
  MailFields read;
};

// Every taken single change, ordered by the rule, one mission each, typed numbers at their nearest.
std::vector<Single> OracleSingles(const MailFormState& form) {
  const MailFields formRecord = MailFieldsFromForm(form);
  const Refusal refusal = JudgeCreatedMission(formRecord).refusal;
  const std::vector<F> pointed = PointedLists(refusal);
  std::vector<Single> singles;
  for (int i = 0; i < kFormFieldCount; ++i) {
    const F field = static_cast<F>(i);
    if (!FieldEnabled(form, field)) continue;
    const FormFieldInfo& info = FieldInfo(field);
    const int32_t current = Of(form, field);
    std::vector<Single> ofField;
    for (int32_t v : ValuesToTry(field)) {
      if (v == current) continue;
      MailFormState changed = form;
      At(changed, field) = v;
      if (!Taken(changed)) continue;
      Single s{field, v, {}, ReadByTheGame(MailFieldsFromForm(changed))};
      if (info.kind != FieldKind::kList) {
        s.key = {0, i, std::llabs(int64_t{v} - current), v};
      } else if (current >= 0 && current < info.rowCount && std::strcmp(info.rows[v], info.rows[current]) == 0) {
        s.key = {1, i, 0, v};
      } else {
        const auto p = std::find(pointed.begin(), pointed.end(), field);
        bool isPointed = p != pointed.end();
        if (isPointed && refusal == Refusal::FindItem) {
          const FindableItem* found = field == F::kDungeon ? FindFindableItem(v, formRecord.item)
                                                            : FindFindableItem(formRecord.dungeon, v);
          isPointed = found != nullptr && found->passes;
        }
        s.key = isPointed ? std::tuple<int, int, int64_t, int32_t>{2, static_cast<int>(p - pointed.begin()), 0, v}
                          : std::tuple<int, int, int64_t, int32_t>{3, i, 0, v};
      }
      ofField.push_back(s);
    }
    if (info.kind != FieldKind::kList && !ofField.empty()) {
      ofField = {*std::min_element(ofField.begin(), ofField.end(),
                                   [](const Single& a, const Single& b) { return a.key < b.key; })};
    }
    singles.insert(singles.end(), ofField.begin(), ofField.end());
  }
  std::stable_sort(singles.begin(), singles.end(), [](const Single& a, const Single& b) { return a.key < b.key; });
  std::vector<Single> distinct;
  for (const Single& s : singles) {
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Single& d) { return d.read == s.read; })) {
      distinct.push_back(s);
    }
  }
  return distinct;
}

// Every fix: taken, its verdict and password the form's, the form changed in exactly the fields it
// names, from the form's values; no two the same mission; a two-change fix needs both changes.
void ExpectSoundFixes(const MailFormState& form, const std::vector<MissionFix>& fixes) {
  std::set<std::string> passwords;
  bool twoSeen = false;
  for (const MissionFix& fix : fixes) {
    ASSERT_TRUE(fix.changeCount == 1 || fix.changeCount == 2);
    EXPECT_TRUE(Taken(fix.form));
    EXPECT_TRUE(fix.verdict.Accepted());
    EXPECT_EQ(fix.record, MailFieldsFromForm(fix.form));
    EXPECT_EQ(fix.password, RenderPassword(EncodeMail(MailFieldsFromForm(fix.form))));
    EXPECT_TRUE(passwords.insert(std::string(fix.password.View())).second) << "a mission given twice";
    EXPECT_FALSE(twoSeen && fix.changeCount == 1) << "a one-change fix after a two-change one";
    twoSeen = twoSeen || fix.changeCount == 2;
    for (int i = 0; i < kFormFieldCount; ++i) {
      const F field = static_cast<F>(i);
      const auto named = std::find_if(fix.Changes().begin(), fix.Changes().end(),
                                      [&](const FixChange& c) { return c.field == field; });
      if (named == fix.Changes().end()) {
        EXPECT_EQ(Of(fix.form, field), Of(form, field)) << FieldInfo(field).name << " changed unnamed";
      } else {
        EXPECT_TRUE(FieldEnabled(fix.form, field)) << FieldInfo(field).name << " changed but unused";
        EXPECT_EQ(named->from, Of(form, field));
        EXPECT_EQ(named->to, Of(fix.form, field));
        EXPECT_NE(named->from, named->to);
      }
    }
    if (fix.changeCount == 2) {
      EXPECT_NE(fix.changes[0].field, fix.changes[1].field);
      for (const FixChange& c : fix.Changes()) {
        MailFormState alone = form;
        At(alone, c.field) = c.to;
        EXPECT_FALSE(Taken(alone)) << FieldInfo(c.field).name << " " << c.to << " would do alone";
      }
    }
  }
}

// What wants a fix, named for the test's coverage: the refusal, or the note.
std::string KindOf(const MailFormState& form) {
  const MissionVerdict v = JudgeCreatedMission(MailFieldsFromForm(form));
  if (v.unfitNumbers != 0) return "unfit number, refusal " + std::to_string(static_cast<int>(v.refusal));
  if (!v.Accepted()) return "refusal " + std::to_string(static_cast<int>(v.refusal));
  return v.Has(Note::FloorZero) ? "floor zero" : "";
}

// Forms near the start form and near each other: each field kept, or set to a random row or number
// (floors often deep or zero; in hidden mode 文面 and ID sometimes beyond their bits).
std::map<std::string, std::vector<MailFormState>> SeededForms(int perKind) {
  std::mt19937 random(25);
  const auto pick = [&](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random); };
  std::map<std::string, std::vector<MailFormState>> byKind;
  for (int attempt = 0; attempt < 60000; ++attempt) {
    MailFormState form;
    form.m_nObjective = pick(kObjectiveRows);
    form.m_nRewardType = pick(kRewardTypeRows);
    for (F list : {F::kClient, F::kTarget, F::kItem, F::kRewardItem, F::kRewardArea, F::kDungeon}) {
      if (pick(3) != 0) At(form, list) = pick(FieldInfo(list).rowCount);
    }
    form.m_nFloor = pick(4) == 0 ? pick(140) : pick(4) == 0 ? 0 : 1 + pick(12);
    if (pick(8) == 0) {
      form.m_bHiddenMode = 1;
      form.m_nMailText = pick(3) == 0 ? 256 + pick(300) : pick(256);
      form.m_nMailId = pick(3) == 0 ? 65536 + pick(1000) : pick(65536);
    }
    const std::string kind = KindOf(form);
    if (kind.empty() || byKind[kind].size() >= static_cast<std::size_t>(perKind)) continue;
    byKind[kind].push_back(form);
  }
  return byKind;
}

// Forms that the seeded ones seldom or never are: an objective beyond the list, "deliver" where
// items may not be taken (objective changes fix it as well as dungeon changes), and in hidden mode a
// negative 文面 or ID.
std::vector<MailFormState> HandMadeForms() {
  MailFormState beyond, deliver, text, id;
  beyond.m_nObjective = kObjectiveRows;
  deliver.m_nObjective = 4;  // アイテムを届けて, which きよらかなもり (row 62) refuses
  deliver.m_nDungeon = 62;
  text.m_bHiddenMode = id.m_bHiddenMode = 1;
  text.m_nMailText = -2;
  id.m_nMailId = -1;
  return {beyond, deliver, text, id};
}

TEST(MissionFixes, OneChangeFixesAreBruteForcesOnEveryKindOfRefusal) {
  auto byKind = SeededForms(8);
  for (const MailFormState& form : HandMadeForms()) byKind[KindOf(form) + ", made by hand"].push_back(form);
  // Every refusal that the form's own rows and numbers can bring, and the two notes. (Its four
  // areas are all offered with the friend-area reward, and its objective and reward rows all known.)
  for (Refusal r : {Refusal::DeliverNotAllowed, Refusal::Dungeon, Refusal::FloorBeyondLast, Refusal::FloorForbidden,
                    Refusal::Client, Refusal::Target, Refusal::MissionItem, Refusal::FindItem, Refusal::RewardItem,
                    Refusal::FriendAreaRankTooLow}) {
    EXPECT_TRUE(byKind.count("refusal " + std::to_string(static_cast<int>(r)))) << "no form refused for " << static_cast<int>(r);
  }
  EXPECT_TRUE(byKind.count("floor zero"));
  EXPECT_TRUE(byKind.count("unfit number, refusal 0"));
  int forms = 0, twoChangeFixes = 0;
  for (const auto& [kind, forms_] : byKind) {
    for (const MailFormState& form : forms_) {
      SCOPED_TRACE(kind + ", form " + std::to_string(forms));
      ++forms;
      const std::vector<MissionFix> fixes = FixMission(form);
      ExpectSoundFixes(form, fixes);
      const std::vector<Single> oracle = OracleSingles(form);
      std::vector<std::pair<F, int32_t>> expected, got;
      for (std::size_t i = 0; i < oracle.size() && i < kMaxMissionFixes; ++i) expected.emplace_back(oracle[i].field, oracle[i].to);
      for (const MissionFix& fix : fixes) {
        if (fix.changeCount == 1) got.emplace_back(fix.changes[0].field, fix.changes[0].to);
        twoChangeFixes += fix.changeCount == 2;
      }
      EXPECT_EQ(got, expected);
      // No single change outside the fields the failing check reads makes a mission the game takes.
      const uint32_t reads = FieldsTheVerdictReads(JudgeCreatedMission(MailFieldsFromForm(form)));
      for (const Single& s : oracle) EXPECT_TRUE(reads >> static_cast<int>(s.field) & 1) << FieldInfo(s.field).name;
      if (oracle.size() >= kMaxMissionFixes) {
        EXPECT_EQ(fixes.size(), got.size()) << "two changes where one would do";
      }
    }
  }
  std::cout << forms << " forms of " << byKind.size() << " kinds, " << twoChangeFixes << " two-change fixes:";
  for (const auto& entry : byKind) std::cout << " [" << entry.first << "]";
  std::cout << "\n";
  EXPECT_GT(twoChangeFixes, 0);
}

// The fields each failing check reads, from the checks as the game makes them: the objective and the
// reward type choose which target, item, reward item and area the record carries, so they count
// wherever those do. A typed number the password cannot hold is all that counts while there is one.
TEST(MissionFixes, EachCheckNamesTheFieldsItReads) {
  const auto verdict = [](Refusal refusal, Note note = Note::None, uint8_t unfit = 0) {
    MissionVerdict v;
    v.refusal = refusal;
    v.note = note;
    v.noteBits = note == Note::None ? 0 : static_cast<uint8_t>(1u << static_cast<int>(note));
    v.unfitNumbers = unfit;
    return v;
  };
  const auto unfit = [](std::initializer_list<TypedNumber> numbers) {
    uint8_t bits = 0;
    for (TypedNumber n : numbers) bits |= static_cast<uint8_t>(1u << static_cast<int>(n));
    return bits;
  };
  const std::vector<F> every = {F::kObjective, F::kClient,     F::kTarget,  F::kItem,
                                F::kRewardType, F::kRewardItem, F::kRewardArea, F::kDungeon,
                                F::kFloor,     F::kMailText,   F::kMailId};
  const struct {
    MissionVerdict verdict;
    std::vector<F> fields;
  } cases[] = {
      {verdict(Refusal::None), {}},
      {verdict(Refusal::None, Note::FloorZero), {F::kFloor}},
      {verdict(Refusal::None, Note::TargetZero), {}},
      {verdict(Refusal::None, Note::NumberReadOtherwise, unfit({TypedNumber::MailText})), {F::kMailText}},
      {verdict(Refusal::Dungeon, Note::None, unfit({TypedNumber::MailId})), {F::kMailId}},
      {verdict(Refusal::None, Note::None, unfit({TypedNumber::Floor, TypedNumber::MailId})), {F::kFloor, F::kMailId}},
      {verdict(Refusal::Checksum), every},
      {verdict(Refusal::MailType), every},
      {verdict(Refusal::SpecialFlag), every},
      {verdict(Refusal::Objective), {F::kObjective}},
      {verdict(Refusal::DeliverNotAllowed), {F::kObjective, F::kDungeon}},
      {verdict(Refusal::Dungeon), {F::kDungeon}},
      {verdict(Refusal::FloorBeyondLast), {F::kDungeon, F::kFloor}},
      {verdict(Refusal::FloorForbidden), {F::kDungeon, F::kFloor}},
      {verdict(Refusal::Client), {F::kClient}},
      {verdict(Refusal::Target), {F::kObjective, F::kClient, F::kTarget}},
      {verdict(Refusal::TargetNotClient), {F::kObjective, F::kClient, F::kTarget}},
      {verdict(Refusal::MissionItem), {F::kObjective, F::kItem}},
      {verdict(Refusal::FindItem), {F::kObjective, F::kItem, F::kDungeon}},
      {verdict(Refusal::RewardCode), {F::kRewardType}},
      {verdict(Refusal::RewardItem), {F::kRewardType, F::kRewardItem}},
      {verdict(Refusal::AreaField), {F::kRewardType, F::kRewardArea}},
      {verdict(Refusal::FriendAreaNotOffered), {F::kRewardType, F::kRewardArea}},
      {verdict(Refusal::FriendAreaRankTooLow), {F::kObjective, F::kRewardType, F::kDungeon, F::kFloor}},
  };
  for (const auto& c : cases) {
    uint32_t expected = 0;
    for (F field : c.fields) expected |= 1u << static_cast<int>(field);
    EXPECT_EQ(FieldsTheVerdictReads(c.verdict), expected)
        << "refusal " << static_cast<int>(c.verdict.refusal) << ", note " << static_cast<int>(c.verdict.note)
        << ", unfit " << static_cast<int>(c.verdict.unfitNumbers);
  }
}

TEST(MissionFixes, NoneForAMissionTheGameTakes) {
  EXPECT_TRUE(FixMission(MailFormState{}).empty());
  MailFormState paysOddly;  // taken with a note that is no fault of the form's numbers
  paysOddly.m_nRewardType = 2;
  paysOddly.m_nRewardItem = 0;
  EXPECT_TRUE(JudgeCreatedMission(MailFieldsFromForm(paysOddly)).Accepted());
  EXPECT_TRUE(FixMission(paysOddly).empty());
}

TEST(MissionFixes, TheNearestFloorAndATwinComeFirst) {
  MailFormState tooDeep;  // ハガネやま (row 2) ends at floor 9, a boss floor: 8 is the nearest one allowed
  tooDeep.m_nDungeon = 2;
  tooDeep.m_nFloor = 12;
  std::vector<MissionFix> fixes = FixMission(tooDeep);
  ASSERT_FALSE(fixes.empty());
  EXPECT_EQ(fixes[0].changeCount, 1);
  EXPECT_EQ(fixes[0].changes[0].field, F::kFloor);
  EXPECT_EQ(fixes[0].changes[0].from, 12);
  EXPECT_EQ(fixes[0].changes[0].to, 8);
  EXPECT_EQ(FixInWordsUtf8(fixes[0]), Utf8(u8"フロアを８階に"));
  EXPECT_EQ(fixes.size(), static_cast<std::size_t>(kMaxMissionFixes));

  MailFormState twin;  // row 68 shares its name with row 53, which takes missions
  twin.m_nDungeon = 68;
  fixes = FixMission(twin);
  ASSERT_FALSE(fixes.empty());
  EXPECT_EQ(fixes[0].changes[0].field, F::kDungeon);
  EXPECT_EQ(fixes[0].changes[0].to, 53);
  EXPECT_STREQ(DungeonCatalog[53], DungeonCatalog[68]);
  EXPECT_EQ(FixInWordsUtf8(fixes[0]), Utf8(u8"ダンジョンをとおぼえのもり（53）に"));
}

// Each fix's changes, (field, to) in order, of a form's fixes checked sound.
using Changes = std::vector<std::vector<std::pair<F, int32_t>>>;
Changes SoundFixChanges(const MailFormState& form) {
  const std::vector<MissionFix> fixes = FixMission(form);
  ExpectSoundFixes(form, fixes);
  Changes changes;
  for (const MissionFix& fix : fixes) {
    changes.emplace_back();
    for (const FixChange& c : fix.Changes()) changes.back().emplace_back(c.field, c.to);
  }
  return changes;
}

// An objective beyond the list, with a target that no mission rescues (row 210): the objectives that
// use no target fix it alone; the two that rescue or escort a target fix it with the first target
// row that then makes a mission the game takes. The same, searched here row by row.
TEST(MissionFixes, AnObjectiveThatNamesATargetComesWithATargetChange) {
  MailFormState form;
  form.m_nObjective = kObjectiveRows;
  form.m_nTarget = 210;
  ASSERT_EQ(JudgeCreatedMission(MailFieldsFromForm(form)).refusal, Refusal::Objective);
  Changes singles, pairs;
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    MailFormState changed = form;
    changed.m_nObjective = objective;
    if (Taken(changed)) {
      singles.push_back({{F::kObjective, objective}});
      continue;
    }
    for (int32_t target = 0; target < kSpeciesRows; ++target) {
      changed.m_nTarget = target;
      if (Taken(changed)) {
        pairs.push_back({{F::kObjective, objective}, {F::kTarget, target}});
        break;
      }
    }
  }
  ASSERT_FALSE(pairs.empty());
  Changes expected = singles;
  expected.insert(expected.end(), pairs.begin(), pairs.end());
  const Changes got = SoundFixChanges(form);
  EXPECT_EQ(got, expected);
}

// A negative objective fails the checksum (the password cannot hold it as typed), a check that may
// have read any field; with dungeon 9, where アイテムを探して's item cannot be found, 探して takes a
// dungeon change as well. So: the objectives alone, 探して with the first dungeon that completes it,
// then each dungeon with the first objective that completes it, as many as the list holds.
TEST(MissionFixes, AChangeOfAnyFieldMayComeFirstWhereTheChecksumFails) {
  MailFormState form;
  form.m_nObjective = -2;
  form.m_nDungeon = 9;
  ASSERT_EQ(JudgeCreatedMission(MailFieldsFromForm(form)).refusal, Refusal::Checksum);
  const auto with = [&form](std::initializer_list<std::pair<F, int32_t>> changes) {
    MailFormState changed = form;
    for (const auto& [field, to] : changes) At(changed, field) = to;
    return Taken(changed);
  };
  Changes expected;
  std::set<std::pair<int32_t, int32_t>> missions;  // (objective, dungeon)
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    if (with({{F::kObjective, objective}})) expected.push_back({{F::kObjective, objective}});
  }
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    if (with({{F::kObjective, objective}})) continue;
    for (int32_t dungeon = 0; dungeon < kDungeonRows; ++dungeon) {
      if (dungeon != form.m_nDungeon && with({{F::kObjective, objective}, {F::kDungeon, dungeon}})) {
        expected.push_back({{F::kObjective, objective}, {F::kDungeon, dungeon}});
        missions.emplace(objective, dungeon);
        break;
      }
    }
  }
  for (int32_t dungeon = 0; dungeon < kDungeonRows; ++dungeon) {
    if (dungeon == form.m_nDungeon || with({{F::kDungeon, dungeon}})) continue;
    for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
      if (with({{F::kObjective, objective}}) || !with({{F::kDungeon, dungeon}, {F::kObjective, objective}})) continue;
      if (missions.emplace(objective, dungeon).second) expected.push_back({{F::kDungeon, dungeon}, {F::kObjective, objective}});
      break;
    }
  }
  expected.resize(std::min<std::size_t>(expected.size(), kMaxMissionFixes));
  const Changes got = SoundFixChanges(form);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got.size(), static_cast<std::size_t>(kMaxMissionFixes));
}

TEST(MissionFixes, TwoChangesInWords) {
  MissionFix fix;
  fix.changes = {FixChange{F::kClient, 0, 25}, FixChange{F::kMailId, 70000, 65535}};
  fix.changeCount = 2;
  EXPECT_EQ(FixInWordsUtf8(fix), Utf8(u8"依頼主を") + std::string(SpeciesCatalogUtf8[25]) + Utf8(u8"に、IDを６５５３５に"));
  // Row 0 is a row like any other.
  EXPECT_EQ(FixChangeInWordsUtf8(FixChange{F::kDungeon, 5, 0}), Utf8(u8"ダンジョンを") + DungeonCatalogUtf8[0] + Utf8(u8"に"));
  EXPECT_FALSE(RowHasTwin(F::kClient, 25));
  EXPECT_TRUE(RowHasTwin(F::kClient, 413));
}

TEST(MissionFixes, AskedForFewerGivesTheFirstOfThem) {
  MailFormState tooDeep;
  tooDeep.m_nDungeon = 2;
  tooDeep.m_nFloor = 12;
  const std::vector<MissionFix> all = FixMission(tooDeep);
  for (int fewer : {1, 5}) {
    const std::vector<MissionFix> first = FixMission(tooDeep, fewer);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(fewer));
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].password, all[i].password);
  }
  EXPECT_TRUE(FixMission(tooDeep, 0).empty());
}

// Every row of every list against a search of the list's texts; a typed number has no twins.
TEST(MissionFixes, ARowHasATwinWhereAnotherRowHasItsText) {
  int twins = 0;
  for (int i = 0; i < kFormFieldCount; ++i) {
    const F field = static_cast<F>(i);
    const FormFieldInfo& info = FieldInfo(field);
    for (int32_t row = -1; row <= info.rowCount; ++row) {
      bool expected = false;
      for (int32_t other = 0; other < info.rowCount && row >= 0 && row < info.rowCount; ++other) {
        expected = expected || (other != row && std::strcmp(info.rows[other], info.rows[row]) == 0);
      }
      EXPECT_EQ(RowHasTwin(field, row), expected) << info.name << " " << row;
      twins += expected;
    }
  }
  EXPECT_EQ(twins, 20);  // ten pairs, in the species (client and target) and dungeon lists
}

}  // namespace
}  // namespace quorvel
