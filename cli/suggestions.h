// もしかして for the console: the candidates of the repair step (repair/password_repair.h) under a
// record, as text or as the record's "candidates" in JSON.
#pragma once

#include <string>

#include "cli/output_stream.h"
#include "repair/password_repair.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// Text: "もしかして：" (for a special flag's doubt "もしかして（特殊任務フラグの読み違い？）："),
// then each candidate: its verdict's mark (○ or ×), its password and its edits, its mission in one
// line and its verdict, indented; or one line that says no password is within reach.
void WriteSuggestions(COutputStream& out, const PasswordRepair& repair);

// record: one JSON object just written, ending in "}\n"; it gets "candidates", an array best first
// of {"password","edits":[{"kind","symbol","position","typed","held"}],"summary","verdict"}, empty
// when no password is within reach.
void AppendJsonCandidates(std::string& record, const PasswordRepair& repair);

}  // namespace quorvel
