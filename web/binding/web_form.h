// What the web page asks of the core, on one copy of the page's form: its fields (from the core's
// field table, form/form_fields.h), which of them count, creation, the form's verdict and the
// analysis step (form/mail_analysis.h). Texts are UTF-8 at this edge and Shift-JIS inside, so the
// core decides on the very bytes that the window program decides on.
//
// Plain C++ on the portable core, so the native build tests and benchmarks it; web_exports.cpp binds
// it to JavaScript. The page hands over each field when it changes; nothing here decides a rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/mail_analysis.h"
#include "form/mail_form.h"
#include "text/shift_jis.h"

namespace quorvel {

// One field of the form as the page shows it: the table's entry with its texts in UTF-8.
struct WebField {
  std::string name;   // the field table's name ("rewardType"); the page's ids are made from it
  std::string kind;   // "list", "number" or "hiddenModeNumber"
  std::string label;
  int32_t min = 0, max = 0;  // lists: the rows' indexes; numbers: what the arrows keep to
  std::string start;         // lists: the start row's index; numbers: the text the field starts with
  std::vector<std::string_view> rows;  // lists only, in catalog order (the catalog's static texts)
  std::string rowsOf;  // lists: the name of an earlier list of the same catalog ("" if none)
  // Lists: what the list shows after a row's own text, for the rows that have anything: the mark of
  // a row that the game refuses in this place (RowRefusalOf), and, for a row whose text with its
  // mark another row of the list shares, its number. In row order. Only the list shows these: the
  // row's text stays `rows[row]` everywhere else.
  std::vector<std::pair<int32_t, std::string>> notes;
};
std::vector<WebField> WebFields();

// The outcomes of an analysis by name, in the order of AnalysisOutcome's values.
std::vector<std::string> WebOutcomeNames();

// What the page says when a text reads as no valid password: the window's error text, in UTF-8.
std::string InvalidPasswordText();

// A report as the window puts it on the clipboard: its lines ended by CR LF. Asked for when the
// player copies, not with every analysis.
std::string ClipboardText(std::string_view report);

// What analysing a typed text gave, in UTF-8.
struct WebAnalysis {
  AnalysisOutcome outcome = AnalysisOutcome::kInvalid;
  std::string report;         // kReport: the 14 lines, each ending in "\n"
  std::string echo;           // kReport: the report's first line, the password as read
  ReportRows rows;            // kReport: the report's rows after it, label and value
  std::string confirmation;   // kUnlocked: the unlock confirmation
  bool verdictOfPassword = false;
  std::string verdict;        // when verdictOfPassword: the analysed password's; else the form's holds
  bool hiddenModeAfter = false;
  // The note that names the characters the reading passed over (SkippedCharactersNote, in
  // UTF-8: 「ｙは使えない文字なので読み飛ばしました」); empty when none was.
  std::string skipped;
};

class WebForm {
 public:
  // The form's start state: the start rows, the floor's start value as its text, 文面 and ID empty.
  WebForm();

  // Field `field` of the table (FormField's value); a field of another kind is left alone.
  void SetRow(int32_t field, int32_t row);
  void SetTyped(int32_t field, std::string_view utf8);
  void SetHiddenMode(bool on);

  // The form's state with its typed numbers read as creation reads them.
  const MailFormState& State() const { return state_; }
  // Bit i set when kFormFields[i] counts towards the mission (FieldEnabled).
  uint32_t EnabledFields() const;
  // The value that field holds in State(): a list's row, or a typed number as creation reads it.
  int32_t FieldValue(int32_t field) const;
  // The typed field's text after one press of its arrow (delta +1 or -1).
  std::string StepNumber(int32_t field, int32_t delta) const;

  std::string CreatedPassword() const;  // 19 characters
  std::string Verdict() const;          // the form's mission's status line (one or two lines, "\n")

  // The analysis command. With offerUnlock and hidden mode off, the typed text is first a candidate
  // for the unlock; the hidden mode after it is the form's from then on.
  WebAnalysis Analyse(std::string_view typedUtf8, bool offerUnlock);

 private:
  void ReadTypedNumbers();
  const ShiftJisConversion& TypedInShiftJis(std::string_view typedUtf8);

  MailFormState state_;
  std::string typed_[kFormFieldCount];
  // The text last analysed and its Shift-JIS form: a keystroke mostly adds a character at the end,
  // and only what it added is converted.
  std::string lastTypedUtf8_;
  ShiftJisConversion lastTyped_;
};

}  // namespace quorvel
