// What the web page asks of the core: the form's lists and rules, creation, the verdict line and
// analysis with the hidden-mode unlock. Texts are UTF-8 at this edge and Shift-JIS inside, so the
// core decides on the very bytes that the window program decides on.
//
// Plain C++ on the portable core; web_exports.cpp binds these to JavaScript. The page keeps the
// form's state in its controls and hands it over whole with every call, so nothing here holds state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/number_ranges.h"

namespace quorvel {

// One drop-down list: its rows in catalog order (a row's index is the value a password carries) and
// the row selected at start.
struct WebList {
  std::vector<std::string> rows;
  int32_t start = 0;
};

// The eight lists, in the form's order.
struct WebLists {
  WebList objective, client, target, item, rewardType, rewardItem, rewardArea, dungeon;
};
WebLists FormLists();

// The form as the page shows it: the selected rows, the three numbers as typed, the hidden mode.
struct WebForm {
  int32_t objective = 0, client = 0, target = 0, item = 0;
  int32_t rewardType = 0, rewardItem = 0, rewardArea = 0, dungeon = 0;
  std::string floor, mailText, mailId;
  bool hiddenMode = false;
};

// What the page says when a text reads as no valid password: the window's error text, in UTF-8.
std::string InvalidPasswordText();

// The form at start: the start selections, the floor "3", empty 文面 and ID, hidden mode off.
WebForm StartForm();

// Which dependent lists the objective and the reward type switch on.
struct WebEnables {
  bool target = false, item = false, rewardItem = false, rewardArea = false;
};
WebEnables FormEnables(const WebForm& form);

// The field's text after one press of its arrow (delta +1 or -1): the number typed there, read as
// creation reads it, stepped within the field's range (form/number_ranges.h).
std::string StepNumber(std::string_view typedUtf8, int32_t delta, NumberRange range);

// The password that "メール作成" makes of the form: 19 characters.
std::string CreatedPassword(const WebForm& form);

// The status line of the form's mission (one or two lines joined by "\n").
std::string FormVerdict(const WebForm& form);

// What analysing a typed text gave.
enum class WebOutcome { kReport, kInvalid, kUnlocked };
struct WebAnalysis {
  WebOutcome outcome = WebOutcome::kInvalid;
  std::string report;         // kReport: the 14 lines, each ending in "\n"
  std::string clipboardText;  // kReport: the report with CR LF line ends, as the window copies it
  std::string confirmation;   // kUnlocked: the unlock confirmation
  std::string verdict;        // the status line after the analysis (of the password, or of the form)
  bool hiddenMode = false;    // the hidden mode after the analysis
};

// The analysis command. With offerUnlock and hidden mode off, the typed text is first a candidate for
// the unlock (not when some of its characters have no Shift-JIS form, since the phrase is hashed as
// Shift-JIS bytes); otherwise, or without a match, it is decoded.
WebAnalysis AnalyseMail(const WebForm& form, std::string_view typedUtf8, bool offerUnlock);

}  // namespace quorvel
