// 受け付けられるようにするには： for the console: the fix step's fixes (fix/mission_fixes.h) under the
// form's record, as text or as the record's "fixes" in JSON.
#pragma once

#include <string>
#include <vector>

#include "cli/output_stream.h"
#include "fix/mission_fixes.h"

namespace quorvel {

// A form and its fixes (FixMission).
struct FormFixes {
  MailFormState form;
  std::vector<MissionFix> fixes;
};

// Text: nothing when the form wants no fix; else 「受け付けられるようにするには：」, then each fix: its
// changes in words, its password and its verdict, indented; or one line that says none is near.
void WriteFixes(COutputStream& out, const FormFixes& fixes);

// record: one JSON object just written, ending in "}\n"; it gets "fixes", an array best first of
// {"changes":[{"field","from","to"}],"password","verdict"}, empty when the game takes the mission.
// A field is named as its option: "floor", "reward-item".
void AppendJsonFixes(std::string& record, const FormFixes& fixes);

}  // namespace quorvel
