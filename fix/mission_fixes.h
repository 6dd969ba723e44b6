// The missions the game takes that are fewest form changes away from one it refuses.
//
// A refusal names the first check that fails, and the rule tables hold every value that passes it,
// yet a player still has to guess which floors a dungeon allows, which dungeons hold the item to
// find, or which of two dungeons named alike takes missions. The fix step turns a refused form into
// forms the game takes, each one or two changes away, and says what changed. A mission the game
// takes with a note about the form's own numbers (floor 0, a typed number the password cannot hold)
// is fixed as a refused one is, its note gone.
//
// Order: every one-change fix before any two-change fix. Among one change: the nearest floor that
// works (ties: the shallower) and the nearest fitting 文面 or ID, then a row with the same text as
// the chosen one (a twin), then the rows the refusal points at (for an item that cannot be found in
// the dungeon: the dungeons where it can be found, then the items found in this dungeon), then the
// others, by field in the form's order and by row. A two-change fix is a first change in a field the
// failing check reads, in that same order, with the nearest second change that completes it; neither
// of its changes alone makes a mission the game takes. No two fixes make the same mission.
//
// Changes follow the form's enable rule: a change of 目的 or 報酬の種類 is judged with the fields that
// the new row uses, and only fields that the form uses are changed. Pure computation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codec/mail_fields.h"
#include "codec/password_text.h"
#include "form/mail_form.h"
#include "validity/mission_verdict.h"

namespace quorvel {

inline constexpr int kMaxMissionFixes = 10;

// One field's change: rows of a list, or typed numbers.
struct FixChange {
  FormField field = FormField::kObjective;
  int32_t from = 0;
  int32_t to = 0;
};

struct MissionFix {
  std::array<FixChange, 2> changes{};
  int changeCount = 0;
  MailFormState form;      // the form with the changes made
  MailFields record;       // MailFieldsFromForm(form)
  PasswordText password;   // the password that the form then makes
  MissionVerdict verdict;  // JudgeCreatedMission(record): taken, without the note that wanted a fix

  std::span<const FixChange> Changes() const { return {changes.data(), static_cast<std::size_t>(changeCount)}; }
};

// Whether a form's verdict wants a fix: refused, or taken with a note about the form's own numbers.
bool WantsFix(const MissionVerdict& verdict);

// The fixes of a form, best first, at most maxFixes; none when its verdict wants none.
std::vector<MissionFix> FixMission(const MailFormState& form, int maxFixes = kMaxMissionFixes);

// The form fields whose values a verdict's failing check reads, one bit (1 << FormField) each: no fix
// leaves all of them as they are, for the check would fail again. A typed number the password cannot
// hold must change whatever else does; a mission taken with floor 0 wants its floor changed; a check
// that the form's own rows never fail (the checksum, the mail type, the special flag) names every field.
uint32_t FieldsTheVerdictReads(const MissionVerdict& verdict);

// Whether another row of the list has the same text.
bool RowHasTwin(FormField list, int32_t row);

// A change in the player's words, in UTF-8: 「フロアを８階に」, 「ダンジョンをとおぼえのもり（53）に」 (a
// row that shares its text with another bears its number). A fix's changes are joined by 「、」.
std::string FixChangeInWordsUtf8(const FixChange& change);
std::string FixInWordsUtf8(const MissionFix& fix);

}  // namespace quorvel
