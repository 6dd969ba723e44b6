// What the page's もしかして asks of the core: the valid passwords a few edits away from a typed text
// that is no password, or one the game refuses, or takes with a special flag (repair/password_repair.h),
// each with what was changed, its verdict and its mission in one line.
// Texts are UTF-8 at this edge, as in web_form.h; plain C++, built natively too, so that it is tested
// and benchmarked beside the browser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "repair/password_repair.h"

namespace quorvel {

struct WebRepairCandidate {
  std::string password;           // the 19 characters
  std::vector<int32_t> changed;   // the characters of password that the edits changed, ascending
  std::string verdict;            // the status line of it as an analysed password ("\n" between lines)
  std::string summary;            // its mission in one line (codec/mail_summary.h)
  bool accepted = false;          // the game takes the mission
};

struct WebRepair {
  RepairOutcome outcome = RepairOutcome::kTooFar;
  bool specialFlagDoubt = false;  // candidates with flag 0 of a password the game takes (PasswordRepair's)
  int32_t symbolsRead = 0;  // what the lenient reading found in the text
  std::vector<WebRepairCandidate> candidates;  // best first
};

// At most maxCandidates candidates (the page shows five).
WebRepair RepairTypedPassword(std::string_view typedUtf8, int32_t maxCandidates);

}  // namespace quorvel
