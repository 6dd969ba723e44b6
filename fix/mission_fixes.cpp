#include "fix/mission_fixes.h"

#include <algorithm>
#include <cstring>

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
  for (int i = 0; i < kFormFieldCount; ++i) {
    if (FieldEnabled(form, static_cast<FormField>(i))) used |= Bit(static_cast<FormField>(i));
  }
  return used;
}

// The form's three typed numbers stand in the verdict's order of them.
static_assert(static_cast<int>(FormField::kMailText) - static_cast<int>(FormField::kFloor) ==
                  static_cast<int>(TypedNumber::MailText) &&
              static_cast<int>(FormField::kMailId) - static_cast<int>(FormField::kFloor) ==
                  static_cast<int>(TypedNumber::MailId));
constexpr FormField FieldOfNumber(TypedNumber number) {
  return static_cast<FormField>(static_cast<int>(FormField::kFloor) + static_cast<int>(number));
}

// The form fields whose values the failing check reads: no fix leaves all of them as they are, for
// the check would fail again. A typed number the password cannot hold must change whatever else
// does. The record's target, item, reward item and area come from the objective or the reward type
// as well as from their own lists.
FieldMask FieldsTheVerdictReads(const MissionVerdict& verdict) {
  if (verdict.unfitNumbers != 0) {
    FieldMask fields = 0;
    for (const TypedNumberField& n : kTypedNumberFields) {
      if (verdict.DoesNotFit(n.number)) fields |= Bit(FieldOfNumber(n.number));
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

// The lists that a refusal names, in the order their rows are offered.
struct Subject {
  FormField fields[2];
  int count;
};

Subject SubjectOf(Refusal refusal) {
  using F = FormField;
  switch (refusal) {
    case Refusal::Objective: return {{F::kObjective}, 1};
    case Refusal::DeliverNotAllowed: return {{F::kDungeon, F::kObjective}, 2};
    case Refusal::Dungeon:
    case Refusal::FloorBeyondLast:
    case Refusal::FloorForbidden:
    case Refusal::FriendAreaRankTooLow: return {{F::kDungeon}, 1};
    case Refusal::Client: return {{F::kClient}, 1};
    case Refusal::Target:
    case Refusal::TargetNotClient: return {{F::kTarget}, 1};
    case Refusal::MissionItem: return {{F::kItem}, 1};
    case Refusal::FindItem: return {{F::kDungeon, F::kItem}, 2};
    case Refusal::RewardCode: return {{F::kRewardType}, 1};
    case Refusal::RewardItem: return {{F::kRewardItem}, 1};
    case Refusal::AreaField:
    case Refusal::FriendAreaNotOffered: return {{F::kRewardArea}, 1};
    default: return {{}, 0};
  }
}

bool InSubject(const Subject& subject, FormField field) {
  return std::find(subject.fields, subject.fields + subject.count, field) != subject.fields + subject.count;
}

// Whether a row of a subject list is one the refusal points at. An item that cannot be found points
// at the dungeons where it can and the items found in this dungeon; other refusals at every row.
bool Pointed(Refusal refusal, const MailFields& record, FormField field, int32_t row) {
  if (refusal != Refusal::FindItem) return true;
  const FindableItem* found = field == FormField::kDungeon ? FindFindableItem(row, record.item)
                                                            : FindFindableItem(record.dungeon, row);
  return found != nullptr && found->passes;
}

// Rows that share their text with another row of the same list get one group number each; a row
// whose text is its own has -1.
struct TwinGroups {
  std::vector<int16_t> groupOfRow[kFormListCount];
};

const TwinGroups& Twins() {
  static const TwinGroups twins = [] {
    TwinGroups t;
    for (int list = 0; list < kFormListCount; ++list) {
      const FormFieldInfo& info = kFormFields[list];
      std::vector<int16_t>& group = t.groupOfRow[list];
      group.assign(static_cast<std::size_t>(info.rowCount), -1);
      for (int32_t a = 0; a < info.rowCount; ++a) {
        for (int32_t b = a + 1; b < info.rowCount && group[a] < 0; ++b) {
          if (std::strcmp(info.rows[a], info.rows[b]) == 0) group[a] = static_cast<int16_t>(a);
        }
        if (group[a] < 0) {
          for (int32_t b = 0; b < a; ++b) {
            if (group[b] >= 0 && std::strcmp(info.rows[a], info.rows[b]) == 0) group[a] = group[b];
          }
        }
      }
    }
    return t;
  }();
  return twins;
}

bool AreTwins(FormField list, int32_t a, int32_t b) {
  const std::vector<int16_t>& group = Twins().groupOfRow[static_cast<int>(list)];
  const auto rows = static_cast<int32_t>(group.size());
  return a != b && a >= 0 && b >= 0 && a < rows && b < rows && group[a] >= 0 && group[a] == group[b];
}

constexpr int32_t kLargestFittingFloor = (int32_t{1} << field_width::kFloor) - 1;

// Calls visit(change) for the changes of the given fields, best first (the order of mission_fixes.h),
// until visit answers true. Typed numbers: the floor by its distance from the form's (ties: the
// shallower), over the floors a password holds; 文面 and ID only when they do not fit, to their
// nearest fitting value, for every fitting value is read alike.
template <typename Visit>
bool VisitChanges(const MailFormState& form, const Judged& judged, FieldMask fields, Visit&& visit) {
  if (fields & Bit(FormField::kFloor)) {
    const int64_t current = form.m_nFloor;
    const int64_t start = current > kLargestFittingFloor ? current - kLargestFittingFloor : current < 0 ? -current : 0;
    const auto offer = [&](int64_t floor) {
      return floor >= 0 && floor <= kLargestFittingFloor && floor != current &&
             visit(FixChange{FormField::kFloor, form.m_nFloor, static_cast<int32_t>(floor)});
    };
    for (int64_t d = start; current - d >= 0 || current + d <= kLargestFittingFloor; ++d) {
      if (offer(current - d) || (d != 0 && offer(current + d))) return true;
    }
  }
  for (const TypedNumberField& n : kTypedNumberFields) {
    const FormField field = FieldOfNumber(n.number);
    if (field == FormField::kFloor || !(fields & Bit(field))) continue;
    const int32_t value = ValueOf(form, field);
    if (FitsBits(value, n.bits)) continue;
    const int32_t nearest = std::clamp<int32_t>(value, 0, (int32_t{1} << n.bits) - 1);
    if (visit(FixChange{field, value, nearest})) return true;
  }

  const Refusal refusal = judged.verdict.refusal;
  const Subject subject = SubjectOf(refusal);
  for (int list = 0; list < kFormListCount; ++list) {
    const FormField field = static_cast<FormField>(list);
    if (!(fields & Bit(field))) continue;
    const int32_t current = ValueOf(form, field);
    for (int32_t row = 0; row < FieldInfo(field).rowCount; ++row) {
      if (AreTwins(field, current, row) && visit(FixChange{field, current, row})) return true;
    }
  }
  for (int s = 0; s < subject.count; ++s) {
    const FormField field = subject.fields[s];
    if (!(fields & Bit(field))) continue;
    const int32_t current = ValueOf(form, field);
    for (int32_t row = 0; row < FieldInfo(field).rowCount; ++row) {
      if (row == current || AreTwins(field, current, row) || !Pointed(refusal, judged.record, field, row)) continue;
      if (visit(FixChange{field, current, row})) return true;
    }
  }
  for (int list = 0; list < kFormListCount; ++list) {
    const FormField field = static_cast<FormField>(list);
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
  return (FieldsTheVerdictReads(verdict) & changed) == 0;
}

// Which single changes alone make a mission the game takes, kept from the one-change search so that
// a two-change fix is known to need both of its changes without judging each again. Lists and the
// floor by value; 文面 and ID have one such value at most.
class CSingleChanges {
 public:
  CSingleChanges() {
    for (int i = 0; i < kFormFieldCount; ++i) {
      const FormFieldInfo& info = kFormFields[i];
      const int32_t values = info.kind == FieldKind::kList       ? info.rowCount
                             : info.id == FormField::kFloor ? kLargestFittingFloor + 1
                                                            : 0;
      m_byValue[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(values), false);
    }
  }
  void Add(const FixChange& change) {
    std::vector<bool>& values = m_byValue[static_cast<std::size_t>(change.field)];
    if (change.to >= 0 && static_cast<std::size_t>(change.to) < values.size()) {
      values[static_cast<std::size_t>(change.to)] = true;
    } else {
      m_others.push_back(change);
    }
  }
  bool Taken(const FixChange& change) const {
    const std::vector<bool>& values = m_byValue[static_cast<std::size_t>(change.field)];
    if (change.to >= 0 && static_cast<std::size_t>(change.to) < values.size()) {
      return values[static_cast<std::size_t>(change.to)];
    }
    return std::any_of(m_others.begin(), m_others.end(),
                       [&](const FixChange& c) { return c.field == change.field && c.to == change.to; });
  }

 private:
  std::array<std::vector<bool>, kFormFieldCount> m_byValue;
  std::vector<FixChange> m_others;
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
  const FormFieldInfo& info = FieldInfo(list);
  if (info.kind != FieldKind::kList) return false;
  for (int32_t other = 0; other < info.rowCount; ++other) {
    if (AreTwins(list, row, other)) return true;
  }
  return false;
}

}  // namespace quorvel
