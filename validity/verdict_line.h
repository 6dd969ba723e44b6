// The status line that tells the player whether the game takes the mission, and why not.
#pragma once

#include <string>

#include "codec/mail_fields.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// Shift-JIS text: "判定：○" or "判定：×", then "解析したメール：" for an analysed password or a
// full-width space for the form's mission, then a short sentence that names the reason with the
// catalogs' own texts and numbers (or the first note of an accepted mission). For the form's mission
// it speaks of what the game reads from the password, and where a typed number does not fit, says
// which one and what the game reads instead, in a second sentence where there is room.
//
// fields: for an analysed password the decoded record that was judged; for the form's mission the
// form's record (the one given to JudgeCreatedMission), not the one the game reads.
// At most two lines joined by "\n", each at most 36 full-width characters (status_layout.h).
std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed);

// The status line of the mission that the form shows: formRecord = MailFieldsFromForm(form).
std::string CreatedMissionLine(const MailFields& formRecord);

// The status line of an analysed password: its decoded record and the symbols it was read from.
std::string AnalysedMissionLine(const MailFields& decoded, const MailSymbols& symbols);

}  // namespace quorvel
