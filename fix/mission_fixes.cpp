#include "fix/mission_fixes.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <utility>

#include "catalogs/catalogs.h"
#include "codec/game_facts.h"
#include "codec/mail_codec.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "validity/row_refusal.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

using FieldMask = uint32_t;

constexpr FieldMask Bit(FormField field) { return FieldMask{1} << static_cast<int>(field); }
constexpr FieldMask kEveryField = (FieldMask{1} << kFormFieldCount) - 1;
// The form's lists, which come before its typed numbers.
constexpr std::span<const FormFieldInfo> kLists = std::span(kFormFields).first(kFormListCount);

int32_t& ValueIn(MailFormState& form, FormField field) { return form.*FieldInfo(field).member; }
int32_t ValueOf(const MailFormState& form, FormField field) { return form.*FieldInfo(field).member; }

MailFormState Applied(MailFormState form, const FixChange& change) {
  ValueIn(form, change.field) = change.to;
  return form;
}

struct Judged {
  MailFields record;
  MissionVerdict verdict;
};

Judged JudgeForm(const MailFormState& form) {
  const MailFields record = MailFieldsFromForm(form);
  return {record, JudgeCreatedMission(record)};
}

FieldMask UsedFields(const MailFormState& form) {
  FieldMask used = 0;
  for (const FormFieldInfo& info : kFormFields) {
    if (FieldEnabled(form, info.id)) used |= Bit(info.id);
  }
  return used;
}

}  // namespace

// The record's target, item, reward item and area come from the objective or the reward type as
// well as from their own lists.
uint32_t FieldsTheVerdictReads(const MissionVerdict& verdict) {
  if (verdict.unfitNumbers != 0) {
    FieldMask fields = 0;
    for (const FormFieldInfo& info : kFormFields) {
      if (info.typed != nullptr && verdict.DoesNotFit(info.typed->number)) fields |= Bit(info.id);
    }
    return fields;
  }
  using F = FormField;
  switch (verdict.refusal) {
    case Refusal::None: return verdict.Has(Note::FloorZero) ? Bit(F::kFloor) : 0;
    case Refusal::Objective: return Bit(F::kObjective);
    case Refusal::DeliverNotAllowed: return Bit(F::kObjective) | Bit(F::kDungeon);
    case Refusal::Dungeon: return Bit(F::kDungeon);
    case Refusal::FloorBeyondLast:
    case Refusal::FloorForbidden: return Bit(F::kDungeon) | Bit(F::kFloor);
    case Refusal::Client: return Bit(F::kClient);
    case Refusal::Target:
    case Refusal::TargetNotClient: return Bit(F::kObjective) | Bit(F::kClient) | Bit(F::kTarget);
    case Refusal::MissionItem: return Bit(F::kObjective) | Bit(F::kItem);
    case Refusal::FindItem: return Bit(F::kObjective) | Bit(F::kDungeon) | Bit(F::kItem);
    case Refusal::RewardCode: return Bit(F::kRewardType);
    case Refusal::RewardItem: return Bit(F::kRewardType) | Bit(F::kRewardItem);
    case Refusal::AreaField:
    case Refusal::FriendAreaNotOffered: return Bit(F::kRewardType) | Bit(F::kRewardArea);
    case Refusal::FriendAreaRankTooLow:
      return Bit(F::kObjective) | Bit(F::kRewardType) | Bit(F::kDungeon) | Bit(F::kFloor);
    case Refusal::Checksum:
    case Refusal::MailType:
    case Refusal::SpecialFlag: break;  // not made by the form's own rows: anything may have caused it
  }
  return kEveryField;
}

namespace {

// The lists that a refusal names, in the order their rows are offered: before the other lists that
// its check reads. A check that reads one list only (the objective, the dungeon, the client, the
// reward type) names none, for its rows come in the list's order either way; nor do the refusals
// that no form brings (a target other than a client who is the one rescued, an area that the
// reward does not offer).
using Subject = std::span<const FormField>;

Subject SubjectOf(Refusal refusal) {
  using F = FormField;
  static constexpr F kDungeonThenObjective[] = {F::kDungeon, F::kObjective};
  static constexpr F kDungeonThenItem[] = {F::kDungeon, F::kItem};
  static constexpr F kDungeon[] = {F::kDungeon};
  static constexpr F kTarget[] = {F::kTarget};
  static constexpr F kItem[] = {F::kItem};
  static constexpr F kRewardItem[] = {F::kRewardItem};
  switch (refusal) {
    case Refusal::DeliverNotAllowed: return kDungeonThenObjective;
    case Refusal::FriendAreaRankTooLow: return kDungeon;
    case Refusal::Target: return kTarget;
    case Refusal::MissionItem: return kItem;
    case Refusal::FindItem: return kDungeonThenItem;
    case Refusal::RewardItem: return kRewardItem;
    default: return {};
  }
}

bool InSubject(const Subject& subject, FormField field) {
  return std::find(subject.begin(), subject.end(), field) != subject.end();
}

// Whether a row of a subject list is one the refusal points at. An item that cannot be found points
// at the dungeons where it can and the items found in this dungeon; other refusals at every row.
bool Pointed(Refusal refusal, const MailFields& record, FormField field, int32_t row) {
  if (refusal != Refusal::FindItem) return true;
  const FindableItem* found = field == FormField::kDungeon ? FindFindableItem(row, record.item)
                                                            : FindFindableItem(record.dungeon, row);
  return found != nullptr && found->passes;
}

// Each row of a list stands for its text by the first row with that text: two rows are twins when
// they are not the same row but stand the same.
struct TwinGroups {
  std::vector<int16_t> firstRowOfText[kFormListCount];
};

const TwinGroups& Twins() {
  static const TwinGroups twins = [] {
    TwinGroups t;
    for (const FormFieldInfo& info : kLists) {
      std::vector<int16_t>& first = t.firstRowOfText[static_cast<int>(info.id)];
      for (int32_t row = 0; row < info.rowCount; ++row) {
        int32_t same = 0;
        while (std::strcmp(info.rows[same], info.rows[row]) != 0) ++same;
        first.push_back(static_cast<int16_t>(same));
      }
    }
    return t;
  }();
  return twins;
}

const std::vector<int16_t>& FirstRowsOfTexts(FormField list) { return Twins().firstRowOfText[static_cast<int>(list)]; }

// A negative row, cast, is past the end as well.
bool InList(const std::vector<int16_t>& first, int32_t row) { return static_cast<std::size_t>(row) < first.size(); }

bool AreTwins(FormField list, int32_t a, int32_t b) {
  const std::vector<int16_t>& first = FirstRowsOfTexts(list);
  return a != b && InList(first, a) && InList(first, b) &&
         first[static_cast<std::size_t>(a)] == first[static_cast<std::size_t>(b)];
}

constexpr int32_t kLargestFittingFloor = (int32_t{1} << field_width::kFloor) - 1;

// Calls visit(change) for the changes of the given fields, best first (the order of mission_fixes.h),
// until visit answers true. Typed numbers: the floor by its distance from the form's (ties: the
// shallower), over the floors a password holds; 文面 and ID only when they do not fit, to their
// nearest fitting value, for every fitting value is read alike.
template <typename Visit>
bool VisitChanges(const MailFormState& form, const Judged& judged, FieldMask fields, Visit&& visit) {
  if (fields & Bit(FormField::kFloor)) {
    // Floor 0 is never a fix, for it wants one itself. The search starts one floor from the form's,
    // or at the nearest floor that a password holds when the form's is beyond them.
    constexpr int64_t kFirstFloor = 1;
    const int64_t current = form.m_nFloor;
    const auto offer = [&](int64_t floor) {
      return floor >= kFirstFloor && floor <= kLargestFittingFloor &&
             visit(FixChange{FormField::kFloor, form.m_nFloor, static_cast<int32_t>(floor)});
    };
    for (int64_t d = std::max({current - kLargestFittingFloor, kFirstFloor - current, int64_t{1}});
         current - d >= kFirstFloor || current + d <= kLargestFittingFloor; ++d) {
      if (offer(current - d) || offer(current + d)) return true;
    }
  }
  for (const FormFieldInfo& info : kFormFields) {
    const FormField field = info.id;
    if (info.typed == nullptr || field == FormField::kFloor || !(fields & Bit(field))) continue;
    const int32_t value = ValueOf(form, field);
    const int bits = info.typed->bits;
    if (FitsBits(value, bits)) continue;
    const int32_t nearest = std::clamp<int32_t>(value, 0, (int32_t{1} << bits) - 1);
    if (visit(FixChange{field, value, nearest})) return true;
  }

  const Refusal refusal = judged.verdict.refusal;
  const Subject subject = SubjectOf(refusal);
  for (const FormFieldInfo& list : kLists) {
    const FormField field = list.id;
    if (!(fields & Bit(field))) continue;
    const int32_t current = ValueOf(form, field);
    for (int32_t row = 0; row < FieldInfo(field).rowCount; ++row) {
      if (AreTwins(field, current, row) && visit(FixChange{field, current, row})) return true;
    }
  }
  for (const FormField field : subject) {
    if (!(fields & Bit(field))) continue;
    const int32_t current = ValueOf(form, field);
    for (int32_t row = 0; row < FieldInfo(field).rowCount; ++row) {
      if (row == current || AreTwins(field, current, row) || !Pointed(refusal, judged.record, field, row)) continue;
      if (visit(FixChange{field, current, row})) return true;
    }
  }
  for (const FormFieldInfo& list : kLists) {
    const FormField field = list.id;
    if (!(fields & Bit(field))) continue;
    const int32_t current = ValueOf(form, field);
    const bool subjectList = InSubject(subject, field);
    for (int32_t row = 0; row < FieldInfo(field).rowCount; ++row) {
      if (row == current || AreTwins(field, current, row)) continue;
      if (subjectList && Pointed(refusal, judged.record, field, row)) continue;
      if (visit(FixChange{field, current, row})) return true;
    }
  }
  return false;
}

bool IsNumber(FormField field) { return FieldInfo(field).kind != FieldKind::kList; }

// False for a change that the tables alone rule out, so that it need not be judged: a row refused
// in its place whatever the other fields hold, or a floor that the dungeon does not have.
bool MayBeTaken(const MailFormState& changed, const FixChange& change) {
  if (!IsNumber(change.field)) return RowRefusalOf(change.field, change.to) == RowRefusal::None;
  if (change.field == FormField::kFloor) return FindFloorRule(changed.m_nDungeon, change.to) != nullptr;
  return true;
}

// Whether a change that still wants a fix rules out its whole field: the check that now fails reads none of the
// changed fields, so it fails whatever value the field takes.
bool RulesOutField(const MissionVerdict& verdict, FieldMask changed) {
  return !(FieldsTheVerdictReads(verdict) & changed);
}

// Which single changes alone make a mission the game takes, kept from the one-change search so that
// a two-change fix is known to need both of its changes without judging each again.
class CSingleChanges {
 public:
  void Add(const FixChange& change) { m_taken.emplace(change.field, change.to); }
  bool Taken(const FixChange& change) const { return m_taken.contains({change.field, change.to}); }

 private:
  std::set<std::pair<FormField, int32_t>> m_taken;
};

class CFixSearch {
 public:
  CFixSearch(const MailFormState& form, int maxFixes) : m_form(form), m_max(maxFixes), m_judged(JudgeForm(form)) {}

  std::vector<MissionFix> Run() {
    if (m_max <= 0 || !WantsFix(m_judged.verdict)) return {};
    const FieldMask fields = FieldsTheVerdictReads(m_judged.verdict) & UsedFields(m_form);
    OneChange(fields);
    if (!Full()) TwoChanges(fields);
    return std::move(m_fixes);
  }

 private:
  bool Full() const { return static_cast<int>(m_fixes.size()) >= m_max; }

  bool Known(const MailFields& record) const {
    if (record == m_judged.record) return true;
    return std::any_of(m_fixes.begin(), m_fixes.end(), [&](const MissionFix& f) { return f.record == record; });
  }

  void Add(const MailFormState& fixed, const Judged& judged, std::initializer_list<FixChange> changes) {
    MissionFix fix;
    for (const FixChange& c : changes) fix.changes[static_cast<std::size_t>(fix.changeCount++)] = c;
    fix.form = fixed;
    fix.record = judged.record;
    fix.password = RenderPassword(EncodeMail(judged.record));
    fix.verdict = judged.verdict;
    m_fixes.push_back(fix);
  }

  void OneChange(FieldMask fields) {
    // Every floor is judged, though only the nearest is given, so that no two-change fix holds a
    // floor that would do alone.
    FieldMask numbersGiven = 0;
    FieldMask ruledOut = 0;
    VisitChanges(m_form, m_judged, fields, [&](const FixChange& change) {
      const MailFormState fixed = Applied(m_form, change);
      if ((ruledOut & Bit(change.field)) || !MayBeTaken(fixed, change)) return false;
      const Judged judged = JudgeForm(fixed);
      if (WantsFix(judged.verdict)) {
        if (RulesOutField(judged.verdict, Bit(change.field))) ruledOut |= Bit(change.field);
      } else {
        m_single.Add(change);
        const bool farther = (numbersGiven & Bit(change.field)) != 0;
        if (IsNumber(change.field)) numbersGiven |= Bit(change.field);
        if (!farther && !Known(judged.record)) Add(fixed, judged, {change});
      }
      return Full();
    });
  }

  // A typed number as a first change takes only its nearest value at which the failing check passes:
  // the values beyond it would name the same fix less well.
  void TwoChanges(FieldMask fields) {
    FieldMask numbersTried = 0;
    VisitChanges(m_form, m_judged, fields, [&](const FixChange& first) {
      if (numbersTried & Bit(first.field) || m_single.Taken(first)) return false;
      const MailFormState once = Applied(m_form, first);
      if (!MayBeTaken(once, first)) return false;
      const Judged onceJudged = JudgeForm(once);
      if (IsNumber(first.field)) {
        if (onceJudged.verdict.refusal == m_judged.verdict.refusal &&
            onceJudged.verdict.unfitNumbers == m_judged.verdict.unfitNumbers) {
          return false;
        }
        numbersTried |= Bit(first.field);
      }
      const FieldMask then = FieldsTheVerdictReads(onceJudged.verdict) & UsedFields(once) & ~Bit(first.field);
      FieldMask ruledOut = 0;
      VisitChanges(once, onceJudged, then, [&](const FixChange& second) {
        if ((ruledOut & Bit(second.field)) || m_single.Taken(second)) return false;
        const MailFormState twice = Applied(once, second);
        if (!MayBeTaken(twice, second)) return false;
        const Judged judged = JudgeForm(twice);
        if (WantsFix(judged.verdict)) {
          if (RulesOutField(judged.verdict, Bit(second.field))) ruledOut |= Bit(second.field);
          return false;
        }
        if (!Known(judged.record)) Add(twice, judged, {first, second});
        return true;
      });
      return Full();
    });
  }

  const MailFormState m_form;
  const int m_max;
  const Judged m_judged;
  CSingleChanges m_single;
  std::vector<MissionFix> m_fixes;
};

}  // namespace

bool WantsFix(const MissionVerdict& verdict) {
  return !verdict.Accepted() || verdict.Has(Note::FloorZero) || verdict.Has(Note::NumberReadOtherwise);
}

std::vector<MissionFix> FixMission(const MailFormState& form, int maxFixes) { return CFixSearch(form, maxFixes).Run(); }

bool RowHasTwin(FormField list, int32_t row) {
  if (FieldInfo(list).kind != FieldKind::kList) return false;
  const std::vector<int16_t>& first = FirstRowsOfTexts(list);
  return InList(first, row) && std::count(first.begin(), first.end(), first[static_cast<std::size_t>(row)]) > 1;
}

}  // namespace quorvel
