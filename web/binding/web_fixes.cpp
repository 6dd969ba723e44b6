/*
 * Repacks each fix the core finds as UTF-8 words and number pairs, keeping the core's order.
 */
#include "web/binding/web_fixes.h"

#include "fix/mission_fixes.h"

namespace quorvel {

std::vector<WebFix> FixesOfForm(const MailFormState& form, int32_t maxFixes) {
  std::vector<WebFix> out;
  for (const MissionFix& fix : FixMission(form, maxFixes)) {
    WebFix web{FixInWordsUtf8(fix), {}};
    // The cast value must equal the field's index in kFormFields.
    for (const FixChange& change : fix.Changes()) web.changes.emplace_back(static_cast<int32_t>(change.field), change.to);
    out.push_back(std::move(web));
  }
  return out;
}

}  // namespace quorvel
