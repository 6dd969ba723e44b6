// The status line that tells the player whether the game takes the mission, and why not.
#pragma once

#include <string>

#include "codec/mail_fields.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// Shift-JIS text: "判定：○" or "判定：×", then "解析したメール：" for an analysed password or a
// full-width space for the form's mission, then one short sentence that names the reason with the
// catalogs' own texts and numbers (or the first note of an accepted mission). fields must be the
// record that was judged. The sentence is short enough for a one-line status control.
std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed);

}  // namespace quorvel
