// The functions that the page's loader (page/core_loader.js) calls: a small C interface over
// web_form.h, so that a keystroke costs one call and no search through memory.
//
// The module keeps one copy of the page's form, which the loader updates field by field (by the
// field table's index) when the page changes it; every request then works on that copy. A text goes
// in through the input buffer as UTF-8 with its length. Texts come out as UTF-8 in the answer table:
// for each text its address and its length in bytes, good until the next call, so that the loader
// decodes exactly those bytes and nothing has to be joined here or split there.
//
// The schema tells the loader what the form and the answers are, so that it names nothing by hand:
// units joined by 1F, records by 1E, parts by 1D, and inside a unit of pairs, 1C (the core's texts
// hold none of them).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "web/binding/web_fixes.h"
#include "web/binding/web_form.h"
#include "web/binding/web_pasted.h"
#include "web/binding/web_repair.h"

using namespace quorvel;

namespace {

constexpr char kUnit = '\x1f';
constexpr char kRecord = '\x1e';
constexpr char kGroup = '\x1d';
constexpr char kPair = '\x1c';

// Far above any text the page hands over (it caps a pasted password at a few thousand characters, a
// typed number at a few dozen), far below the module's fixed memory.
constexpr int32_t kInputCapacity = 64 * 1024;

// The analysis answer's flags beside its outcome (the low bits).
constexpr int32_t kOutcomeMask = 3;
constexpr int32_t kHiddenModeAfter = 4;
constexpr int32_t kVerdictOfPassword = 8;

// The analysis answer's texts, by slot.
const char* const kAnalysisSlots[] = {"report", "confirmation", "verdict", "echo", "rows", "skipped"};

WebForm g_form;
char g_input[kInputCapacity];
std::string g_output;    // the text of an answer of one text
WebAnalysis g_analysis;  // the texts of the last analysis, which the answer table points into
std::string g_rows;      // its report's rows: label, unit separator, value, each row ended by a record separator

int32_t g_answer[2 * (sizeof kAnalysisSlots / sizeof kAnalysisSlots[0])];

void Put(int32_t slot, std::string_view text) {
  g_answer[2 * slot] = static_cast<int32_t>(reinterpret_cast<std::uintptr_t>(text.data()));
  g_answer[2 * slot + 1] = static_cast<int32_t>(text.size());
}

// An answer of one text, in slot 0; returns its length.
int32_t Answer(std::string text) {
  g_output = std::move(text);
  Put(0, g_output);
  return static_cast<int32_t>(g_output.size());
}

std::string_view Input(int32_t bytes) {
  return {g_input, static_cast<std::size_t>(bytes < 0 ? 0 : bytes > kInputCapacity ? kInputCapacity : bytes)};
}

const char* RepairOutcomeName(RepairOutcome outcome) {
  switch (outcome) {
    case RepairOutcome::kAlreadyValid: return "alreadyValid";
    case RepairOutcome::kCandidates: return "candidates";
    case RepairOutcome::kTooFar: break;
  }
  return "tooFar";
}

// The outcome's name ("specialFlagCandidates" for the candidates with flag 0 of a password the game
// takes), then a record for each candidate: its password, the places of its changed characters
// (joined by ","), its mission in one line, its verdict, and "1" when the game takes it.
std::string RepairAnswer(const WebRepair& repair) {
  std::string out = repair.specialFlagDoubt ? "specialFlagCandidates" : RepairOutcomeName(repair.outcome);
  for (const WebRepairCandidate& candidate : repair.candidates) {
    std::string changed;
    for (int32_t position : candidate.changed) (changed += changed.empty() ? "" : ",") += std::to_string(position);
    out += kRecord;
    for (const std::string* unit : {&candidate.password, static_cast<const std::string*>(&changed), &candidate.summary, &candidate.verdict}) {
      (out += *unit) += kUnit;
    }
    out += candidate.accepted ? "1" : "0";
  }
  return out;
}

// A record for each fix, best first: its words, then its changes as field index and value, each
// pair joined by kPair.
std::string FixesAnswer(const std::vector<WebFix>& fixes) {
  std::string out;
  for (const WebFix& fix : fixes) {
    if (!out.empty()) out += kRecord;
    out += fix.words;
    for (const auto& [field, value] : fix.changes) (((out += kUnit) += std::to_string(field)) += kPair) += std::to_string(value);
  }
  return out;
}

std::string Schema() {
  std::string out;
  for (const WebField& field : WebFields()) {
    if (!out.empty()) out += kRecord;
    // A list's notes: the row's number and its note, joined by kPair, pairs joined by kPair too.
    std::string notes;
    for (const auto& [row, note] : field.notes) {
      if (!notes.empty()) notes += kPair;
      ((notes += std::to_string(row)) += kPair) += note;
    }
    for (const std::string& unit : {field.name, field.kind, field.label, std::to_string(field.min),
                                    std::to_string(field.max), field.start, field.rowsOf, notes}) {
      (out += unit) += kUnit;
    }
    // A list of the same catalog as an earlier one names it instead: half the rows to pass over.
    if (field.rowsOf.empty()) {
      for (const std::string& row : field.rows) (out += row) += kUnit;
    }
    out.pop_back();
  }
  out += kGroup;
  for (const std::string& name : WebOutcomeNames()) (out += name) += kUnit;
  out.back() = kGroup;
  out += "outcome=" + std::to_string(kOutcomeMask) + kUnit + "hiddenModeAfter=" + std::to_string(kHiddenModeAfter) +
         kUnit + "verdictOfPassword=" + std::to_string(kVerdictOfPassword) + kGroup;
  for (const char* slot : kAnalysisSlots) (out += slot) += kUnit;
  out.back() = kGroup;
  for (int source = 0; source < kPastedSourceCount; ++source) {
    (out += PastedSourceName(static_cast<PastedSource>(source))) += kUnit;
  }
  out.pop_back();
  return out;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quorvel_input() { return g_input; }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_input_capacity() { return kInputCapacity; }

// The answer table's address, the same for every call.
EMSCRIPTEN_KEEPALIVE const int32_t* quorvel_answer() { return g_answer; }

EMSCRIPTEN_KEEPALIVE int32_t quorvel_schema() { return Answer(Schema()); }

EMSCRIPTEN_KEEPALIVE void quorvel_set_row(int32_t field, int32_t row) { g_form.SetRow(field, row); }
// A typed field's text, in the input buffer.
EMSCRIPTEN_KEEPALIVE void quorvel_set_typed(int32_t field, int32_t bytes) { g_form.SetTyped(field, Input(bytes)); }
EMSCRIPTEN_KEEPALIVE void quorvel_set_hidden_mode(int32_t on) { g_form.SetHiddenMode(on != 0); }

// The text shown for a text that is no valid password.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_invalid_password_text() { return Answer(InvalidPasswordText()); }

// Bit i: field i of the table counts towards the mission.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_enabled_fields() { return static_cast<int32_t>(g_form.EnabledFields()); }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_field_value(int32_t field) { return g_form.FieldValue(field); }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_step_number(int32_t field, int32_t delta) {
  return Answer(g_form.StepNumber(field, delta));
}

EMSCRIPTEN_KEEPALIVE int32_t quorvel_created_password() { return Answer(g_form.CreatedPassword()); }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_form_verdict() { return Answer(g_form.Verdict()); }

// The report in the input buffer as the clipboard takes it.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_clipboard_text(int32_t bytes) { return Answer(ClipboardText(Input(bytes))); }

// The typed text is in the input buffer. The answer table holds the texts of kAnalysisSlots; the
// result is the outcome's number with the flags.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_analyse(int32_t bytes, int32_t offerUnlock) {
  g_analysis = g_form.Analyse(Input(bytes), offerUnlock != 0);
  Put(0, g_analysis.report);
  Put(1, g_analysis.confirmation);
  Put(2, g_analysis.verdict);
  Put(3, g_analysis.echo);
  g_rows.clear();
  if (g_analysis.outcome == AnalysisOutcome::kReport) {
    for (const ReportRow& row : g_analysis.rows) (((g_rows += row.label) += kUnit) += row.value) += kRecord;
  }
  Put(4, g_rows);
  Put(5, g_analysis.skipped);
  return static_cast<int32_t>(g_analysis.outcome) | (g_analysis.hiddenModeAfter ? kHiddenModeAfter : 0) |
         (g_analysis.verdictOfPassword ? kVerdictOfPassword : 0);
}

// もしかして: the valid passwords a few edits away from the text in the input buffer, at most
// `count` of them, best first (RepairAnswer).
EMSCRIPTEN_KEEPALIVE int32_t quorvel_repair(int32_t bytes, int32_t count) {
  return Answer(RepairAnswer(RepairTypedPassword(Input(bytes), count)));
}

// 受け付けられるようにするには: the form's fixes, at most `count`, best first (FixesAnswer).
EMSCRIPTEN_KEEPALIVE int32_t quorvel_form_fixes(int32_t count) {
  return Answer(FixesAnswer(FixesOfForm(g_form.State(), count)));
}

// The password found in the text in the input buffer: the result is the source's number (its name
// is in the schema), and the password taken out is the answer's text ("" when none was). A number,
// so that a keystroke that finds nothing decodes no text.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_pasted(int32_t bytes) {
  WebPasted pasted = FindPastedPasswordUtf8(Input(bytes));
  Answer(std::move(pasted.password));
  return static_cast<int32_t>(pasted.source);
}

}  // extern "C"
