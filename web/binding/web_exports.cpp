// The functions that the page's loader (page/core_loader.js) calls: a small C interface over
// web_form.h, so that a keystroke costs one call and no search through memory.
//
// The module keeps one copy of the page's form, which the loader updates field by field when the page
// changes it; every request then works on that copy. A text goes in through the input buffer as UTF-8
// with its length. Texts come out as UTF-8 in the answer table: for each text its address and its
// length in bytes, good until the next call, so that the loader decodes exactly those bytes and
// nothing has to be joined here or split there. A text that the loader was handed last time and has
// already decoded comes with the length -1 instead. Several texts in one text (the form's lists) are
// joined by the unit separator 1F, records by the record separator 1E: the core's texts (catalog
// rows, reports, verdicts, passwords) hold neither.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "web/binding/web_form.h"

using namespace quorvel;

namespace {

constexpr char kUnit = '\x1f';
constexpr char kRecord = '\x1e';

WebForm g_form = StartForm();
std::string g_input;
std::string g_output;       // the text of an answer of one text
WebAnalysis g_analysis;     // the texts of the last analysis, which the answer table points into
// The last verdict handed out of the form's mission [0] and of an analysed password's [1]: as the
// player types, the verdict goes from the one to the other and back, and neither has to be sent again.
std::string g_lastVerdict[2];
std::string g_lastReport;   // the last report handed out (its clipboard form goes with it)

// The answer table: the address and the length of each text of the last answer, in the order of the
// function's comment.
int32_t g_answer[8];

void Put(int32_t slot, std::string_view text) {
  g_answer[2 * slot] = static_cast<int32_t>(reinterpret_cast<std::uintptr_t>(text.data()));
  g_answer[2 * slot + 1] = static_cast<int32_t>(text.size());
}
void PutUnchanged(int32_t slot) {
  g_answer[2 * slot] = 0;
  g_answer[2 * slot + 1] = -1;
}

// An answer of one text, in slot 0; returns its length.
int32_t Answer(std::string text) {
  g_output = std::move(text);
  Put(0, g_output);
  return static_cast<int32_t>(g_output.size());
}

std::string_view Input(int32_t bytes) {
  return std::string_view(g_input).substr(0, bytes < 0 ? 0 : static_cast<std::size_t>(bytes));
}

// The form's lists and numbers by the loader's field numbers, in the form's order.
int32_t* Row(int32_t field) {
  int32_t* const rows[] = {&g_form.objective,  &g_form.client,     &g_form.target,     &g_form.item,
                           &g_form.rewardType, &g_form.rewardItem, &g_form.rewardArea, &g_form.dungeon};
  return field >= 0 && field < 8 ? rows[field] : nullptr;
}
std::string* Number(int32_t field) {
  std::string* const numbers[] = {&g_form.floor, &g_form.mailText, &g_form.mailId};
  return field >= 0 && field < 3 ? numbers[field] : nullptr;
}
NumberRange RangeOf(int32_t field) {
  return field == 1 ? kMailTextRange : field == 2 ? kMailIdRange : kFloorRange;
}

void AppendList(std::string& out, const WebList& list) {
  if (!out.empty()) out += kRecord;
  out += std::to_string(list.start);
  for (const std::string& row : list.rows) (out += kUnit) += row;
}

// A text that the loader may already hold: unchanged (length -1) when it is the one handed out last
// of its kind. As the player types, the verdict is the form's until the text reads as a password, and
// the report stays the same while the password does, so most keystrokes spare the loader the
// decoding of a text it has. An empty text is handed out as such and leaves the last one standing.
void PutFresh(int32_t slot, const std::string& text, std::string& last) {
  if (!text.empty() && text == last) return PutUnchanged(slot);
  if (!text.empty()) last = text;
  Put(slot, text);
}

int32_t OutcomeNumber(WebOutcome outcome) {
  switch (outcome) {
    case WebOutcome::kReport: return 0;
    case WebOutcome::kUnlocked: return 2;
    case WebOutcome::kInvalid: break;
  }
  return 1;
}

}  // namespace

extern "C" {

// A buffer of `bytes` bytes for the texts handed in, good until the next call of this function.
EMSCRIPTEN_KEEPALIVE char* quorvel_input(int32_t bytes) {
  g_input.assign(bytes < 0 ? 0 : static_cast<std::size_t>(bytes), '\0');
  return g_input.data();
}

// The answer table's address, the same for every call.
EMSCRIPTEN_KEEPALIVE const int32_t* quorvel_answer() { return g_answer; }

// Field 0..7: objective, client, target, item, reward type, reward item, reward area, dungeon.
EMSCRIPTEN_KEEPALIVE void quorvel_set_row(int32_t field, int32_t row) {
  if (int32_t* stored = Row(field)) *stored = row;
}

// Field 0..2: floor, 文面, ID, as typed (the text in the input buffer).
EMSCRIPTEN_KEEPALIVE void quorvel_set_number(int32_t field, int32_t bytes) {
  if (std::string* stored = Number(field)) *stored = Input(bytes);
}

EMSCRIPTEN_KEEPALIVE void quorvel_set_hidden_mode(int32_t on) { g_form.hiddenMode = on != 0; }

// The eight lists, each a record: the start row, then the rows.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_form_lists() {
  const WebLists lists = FormLists();
  std::string out;
  for (const WebList* list : {&lists.objective, &lists.client, &lists.target, &lists.item, &lists.rewardType,
                              &lists.rewardItem, &lists.rewardArea, &lists.dungeon}) {
    AppendList(out, *list);
  }
  return Answer(std::move(out));
}

// The text shown for a text that is no valid password.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_invalid_password_text() { return Answer(InvalidPasswordText()); }

// The form at start: floor, 文面, ID as they are typed, then 1 or 0 for the hidden mode.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_start_form() {
  const WebForm start = StartForm();
  return Answer(start.floor + kUnit + start.mailText + kUnit + start.mailId + kUnit + (start.hiddenMode ? "1" : "0"));
}

// Bits: 1 the rescue-target list, 2 the item list, 4 the reward-item list, 8 the reward-area list.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_form_enables() {
  const WebEnables enables = FormEnables(g_form);
  return (enables.target ? 1 : 0) | (enables.item ? 2 : 0) | (enables.rewardItem ? 4 : 0) | (enables.rewardArea ? 8 : 0);
}

EMSCRIPTEN_KEEPALIVE int32_t quorvel_number_min(int32_t field) { return RangeOf(field).min; }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_number_max(int32_t field) { return RangeOf(field).max; }

// The text of number field 0..2 after one press of its arrow; the typed text is in the input buffer.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_step_number(int32_t field, int32_t bytes, int32_t delta) {
  return Answer(StepNumber(Input(bytes), delta, RangeOf(field)));
}

EMSCRIPTEN_KEEPALIVE int32_t quorvel_created_password() { return Answer(CreatedPassword(g_form)); }

// The verdict in slot 0, unchanged when it is the form's verdict handed out last.
EMSCRIPTEN_KEEPALIVE void quorvel_form_verdict() {
  g_output = FormVerdict(g_form);
  PutFresh(0, g_output, g_lastVerdict[0]);
}

// The typed text is in the input buffer. The answer table: the report, its clipboard form (both
// unchanged when the report is the one handed out last), the confirmation, the verdict (unchanged when
// it is the one of its kind, the form's or a password's, handed out last). Returns the outcome (0 a report, 1 invalid, 2 unlocked), plus 4
// when the hidden mode is on after.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_analyse(int32_t bytes, int32_t offerUnlock) {
  g_analysis = AnalyseMail(g_form, Input(bytes), offerUnlock != 0);
  const bool reportHeld = !g_analysis.report.empty() && g_analysis.report == g_lastReport;
  PutFresh(0, g_analysis.report, g_lastReport);
  if (reportHeld) {
    PutUnchanged(1);
  } else {
    Put(1, g_analysis.clipboardText);
  }
  Put(2, g_analysis.confirmation);
  PutFresh(3, g_analysis.verdict, g_lastVerdict[g_analysis.outcome == WebOutcome::kReport ? 1 : 0]);
  return OutcomeNumber(g_analysis.outcome) | (g_analysis.hiddenMode ? 4 : 0);
}

}  // extern "C"
