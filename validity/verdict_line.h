// The status line that tells the player whether the game takes the mission, and why not.
#pragma once

#include <string>
#include <string_view>

#include "codec/mail_fields.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// The full-width space after the mark, which ends the part of the first line that a second line is
// indented by.
inline constexpr std::string_view kStatusMarkSpace = "\x81\x40";  // U+3000, the ideographic space

// Shift-JIS text: "判定：○" or "判定：×", a full-width space, "解析したメール：" for an analysed
// password, then a short sentence that names the reason with the
// catalogs' own texts and numbers (or the first note of an accepted mission). For the form's mission
// it speaks of what the game reads from the password, and where a typed number does not fit, says
// which one and what the game reads instead, in a second sentence where there is room.
//
// fields: for an analysed password the decoded record that was judged; for the form's mission the
// form's record (the one given to JudgeCreatedMission), not the one the game reads.
// At most two lines joined by "\n". The second line is drawn indented by the width of the mark and
// the space after it (the first line's text up to its first kStatusMarkSpace), under the text; so
// drawn, each line is at most 36 full-width characters (status_layout.h).
std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed);

// The status line of the mission that the form shows: formRecord = MailFieldsFromForm(form).
std::string CreatedMissionLine(const MailFields& formRecord);

// The status line of an analysed password: its decoded record and the symbols it was read from.
std::string AnalysedMissionLine(const MailFields& decoded, const MailSymbols& symbols);

// The same verdict in UTF-8 on one line, appended to out, for the console program: the mark, a
// full-width space, the label of an analysed password, and the most telling sentence whole, never
// broken or shortened for the window's width (where the window's line fits on one line, the two
// are the same text). Made in UTF-8 from the UTF-8 catalogs, with nothing converted; for an
// analysed password nothing is allocated beyond out's own growth.
void AppendVerdictTextUtf8(std::string& out, const MissionVerdict& verdict, const MailFields& fields, bool analysed);

}  // namespace quorvel
