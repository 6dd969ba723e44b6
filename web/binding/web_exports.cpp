// The functions that the page's loader (page/core_loader.js) calls: a small C interface over
// web_form.h, so that a keystroke costs one call and two texts across the boundary.
//
// The module keeps one copy of the page's form, which the loader updates field by field when the page
// changes it; every request then works on that copy. A text goes in through the input buffer as UTF-8
// with its length; a text comes out as a zero-terminated UTF-8 string that stays valid until the next
// call. Several texts in one answer are joined by the unit separator 1F, records by the record
// separator 1E: the core's texts (catalog rows, reports, verdicts, passwords) hold neither.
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
std::string g_output;
std::string g_lastVerdict;  // the last verdict handed out

const char* Answer(std::string text) {
  g_output = std::move(text);
  return g_output.c_str();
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

// A verdict as it goes out: empty when it is the one handed out last. As the player types, the verdict
// is the form's until the text reads as a password, so most keystrokes spare the loader the decoding
// of a text it has.
std::string_view FreshVerdict(const std::string& verdict) {
  if (verdict == g_lastVerdict) return {};
  g_lastVerdict = verdict;
  return g_lastVerdict;
}

const char* OutcomeName(WebOutcome outcome) {
  switch (outcome) {
    case WebOutcome::kReport: return "report";
    case WebOutcome::kUnlocked: return "unlocked";
    case WebOutcome::kInvalid: break;
  }
  return "invalid";
}

}  // namespace

extern "C" {

// A buffer of `bytes` bytes for the texts handed in, good until the next call of this function.
EMSCRIPTEN_KEEPALIVE char* quorvel_input(int32_t bytes) {
  g_input.assign(bytes < 0 ? 0 : static_cast<std::size_t>(bytes), '\0');
  return g_input.data();
}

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
EMSCRIPTEN_KEEPALIVE const char* quorvel_form_lists() {
  const WebLists lists = FormLists();
  std::string out;
  for (const WebList* list : {&lists.objective, &lists.client, &lists.target, &lists.item, &lists.rewardType,
                              &lists.rewardItem, &lists.rewardArea, &lists.dungeon}) {
    AppendList(out, *list);
  }
  return Answer(std::move(out));
}

// The form at start: floor, 文面, ID as they are typed, then 1 or 0 for the hidden mode.
EMSCRIPTEN_KEEPALIVE const char* quorvel_start_form() {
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
EMSCRIPTEN_KEEPALIVE const char* quorvel_step_number(int32_t field, int32_t bytes, int32_t delta) {
  return Answer(StepNumber(Input(bytes), delta, RangeOf(field)));
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_created_password() { return Answer(CreatedPassword(g_form)); }

// The verdict, or an empty text for the verdict handed out last.
EMSCRIPTEN_KEEPALIVE const char* quorvel_form_verdict() { return Answer(std::string(FreshVerdict(FormVerdict(g_form)))); }

// The typed text is in the input buffer. The answer: the outcome ("report", "invalid", "unlocked"),
// the report, its clipboard form, the confirmation, the verdict (empty for the one handed out last),
// and 1 or 0 for the hidden mode after.
EMSCRIPTEN_KEEPALIVE const char* quorvel_analyse(int32_t bytes, int32_t offerUnlock) {
  const WebAnalysis analysis = AnalyseMail(g_form, Input(bytes), offerUnlock != 0);
  std::string out = OutcomeName(analysis.outcome);
  for (const std::string* text : {&analysis.report, &analysis.clipboardText, &analysis.confirmation}) {
    (out += kUnit) += *text;
  }
  (out += kUnit) += FreshVerdict(analysis.verdict);
  (out += kUnit) += analysis.hiddenMode ? '1' : '0';
  return Answer(std::move(out));
}

}  // extern "C"
