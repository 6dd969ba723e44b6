// What the page's 「受け付けられるようにするには：」 asks of the core: the fix step's fixes of the form
// (fix/mission_fixes.h), each with its changes in words and what a press sets on the form.
// Texts are UTF-8 at this edge, as in web_form.h; plain C++, built natively too.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "form/mail_form.h"

namespace quorvel {

struct WebFix {
  std::string words;  // 「フロアを８階に」; two changes joined by 「、」
  std::vector<std::pair<int32_t, int32_t>> changes;  // the field's index in the field table, its new row or number
};

// At most maxFixes, best first; none when the game takes the form's mission.
std::vector<WebFix> FixesOfForm(const MailFormState& form, int32_t maxFixes);

}  // namespace quorvel
