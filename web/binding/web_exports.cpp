// The functions that the page's loader (page/core_loader.js) calls: a small C interface over
// web_form.h and the other requests of web/binding, so that a keystroke costs one call and no search
// through memory.
//
// The module keeps one copy of the page's form, which the loader updates field by field (by the
// field table's index) when the page changes it; every request then works on that copy. One scheme
// for every call: a text goes in through the input buffer as UTF-8 with its length (the loader
// refuses a text that does not fit, it never cuts one); texts come out as UTF-8 in the answer table,
// for each text its address and its length in bytes, good until the next call, and a version that
// moves when the text changes, so that the loader decodes exactly those bytes, and only when they
// changed, and nothing has to be joined here or split there. An answer of more
// than texts (the schema, a repair, the form's fixes) is one text of JSON, asked for once for each
// action; the keystroke's analysis answers in slots and flags, the report's rows a label and a value
// slot each, which need no parsing: a keystroke decodes only the texts that it changed.
//
// The schema tells the loader what the form and the answers are, so that it names nothing by hand.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/mail_report.h"
#include "web/binding/web_fixes.h"
#include "web/binding/web_form.h"
#include "web/binding/web_pasted.h"
#include "web/binding/web_repair.h"
#include "web/binding/web_share.h"

using namespace quorvel;

namespace {

// Far above any text the page hands over (it caps a pasted password at a few thousand characters, a
// typed number at a few dozen), far below the module's fixed memory.
constexpr int32_t kInputCapacity = 64 * 1024;

// The analysis answer's flags beside its outcome (the low bits), kChanged when any of its texts is
// not the last analysis's, and above them the number of the report's rows.
constexpr int32_t kOutcomeMask = 3;
constexpr int32_t kHiddenModeAfter = 4;
constexpr int32_t kVerdictOfPassword = 8;
constexpr int32_t kChanged = 16;
constexpr int32_t kRowCountShift = 5;

// Slot 0 holds the answer of one text. The analysis's texts have slots of their own, from
// kFirstAnalysisSlot, so that each holds the last analysis's text: kAnalysisSlots, then the report's
// rows, a label's slot and a value's for each.
const char* const kAnalysisSlots[] = {"report", "confirmation", "verdict", "echo", "skipped"};
constexpr int32_t kFirstAnalysisSlot = 1;
constexpr int32_t kFirstRowSlot = kFirstAnalysisSlot + sizeof kAnalysisSlots / sizeof kAnalysisSlots[0];
constexpr int32_t kSlots = kFirstRowSlot + 2 * static_cast<int32_t>(kReportRows);

WebForm g_form;
char g_input[kInputCapacity];

// Each slot's text, and the answer table: for each slot the text's address, its length and its
// version, which changes exactly when the text does, so that the loader decodes a slot's text only
// when its version moves and otherwise keeps the string it has (a keystroke leaves most texts as
// they were).
std::string g_slot[kSlots];
int32_t g_answer[3 * kSlots];

// Whether the slot's text changed. Not inlined: the analysis puts a text in each of its slots, and
// one copy of this is enough.
[[gnu::noinline]] bool Put(int32_t slot, std::string_view text) {
  std::string& held = g_slot[slot];
  const bool changed = text != held;
  if (changed) {
    held.assign(text);
    ++g_answer[3 * slot + 2];
  }
  g_answer[3 * slot] = static_cast<int32_t>(reinterpret_cast<std::uintptr_t>(held.data()));
  g_answer[3 * slot + 1] = static_cast<int32_t>(held.size());
  return changed;
}

// An answer of one text, in slot 0; returns its length.
int32_t Answer(const std::string& text) {
  Put(0, text);
  return static_cast<int32_t>(text.size());
}

std::string_view Input(int32_t bytes) {
  return {g_input, static_cast<std::size_t>(bytes < 0 ? 0 : bytes > kInputCapacity ? kInputCapacity : bytes)};
}

// JSON, written by hand: the answers hold only strings of valid UTF-8 (the core's own texts and
// what its conversions give), numbers, booleans and arrays of them. Its writers are not inlined: the
// answers they write are asked for once an action, and one copy of each keeps the page smaller.
[[gnu::noinline]] void PutJson(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // The texts rarely hold a character to escape: the runs between them go in whole.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    out.append(text.data() + run, at - run);
    run = at + 1;
    if (c == '"' || c == '\\') {
      (out += '\\') += c;
    } else {
      ((out += "\\u00") += kHex[c >> 4]) += kHex[c & 15];
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}
void PutJson(std::string& out, int32_t number) { out += std::to_string(number); }
void PutJson(std::string& out, bool value) { out += value ? "true" : "false"; }
void PutJson(std::string& out, const std::pair<int32_t, std::string>& pair) {
  out += '[';
  PutJson(out, pair.first);
  out += ',';
  PutJson(out, pair.second);
  out += ']';
}
template <typename T>
[[gnu::noinline]] void PutJson(std::string& out, const std::vector<T>& values) {
  out += '[';
  for (const T& value : values) {
    PutJson(out, value);
    out += ',';
  }
  if (out.back() == ',') out.pop_back();
  out += ']';
}

// {"name": value, ...}: each name a literal, each value anything PutJson writes.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  template <typename T>
  [[gnu::noinline]] JsonObject& operator()(std::string_view name, const T& value) {
    if (out_.back() != '{') out_ += ',';
    PutJson(out_, name);
    out_ += ':';
    PutJson(out_, value);
    return *this;
  }

 private:
  std::string& out_;
};

const char* RepairOutcomeName(RepairOutcome outcome) {
  switch (outcome) {
    case RepairOutcome::kAlreadyValid: return "alreadyValid";
    case RepairOutcome::kCandidates: return "candidates";
    case RepairOutcome::kTooFar: break;
  }
  return "tooFar";
}

// {"outcome", "candidates": [{"password", "changed" (the places of its changed characters),
// "summary" (its mission in one line), "verdict", "accepted" (the game takes it)}]}.
std::string RepairAnswer(const WebRepair& repair) {
  std::string out;
  {
    JsonObject answer(out);
    answer("outcome", std::string_view(repair.specialFlagDoubt ? "specialFlagCandidates" : RepairOutcomeName(repair.outcome)));
    out += ",\"candidates\":[";
    for (const WebRepairCandidate& c : repair.candidates) {
      JsonObject{out}("password", c.password)("changed", c.changed)("summary", c.summary)("verdict", c.verdict)(
          "accepted", c.accepted);
      out += ',';
    }
    if (out.back() == ',') out.pop_back();
    out += ']';
  }
  return out;
}

// [{"words", "changes": [{"field" (its index in the field table), "to"}]}], best first.
std::string FixesAnswer(const std::vector<WebFix>& fixes) {
  std::string out = "[";
  for (const WebFix& fix : fixes) {
    if (out.size() > 1) out += ',';
    JsonObject object(out);
    object("words", fix.words);
    out += ",\"changes\":[";
    for (const auto& [field, value] : fix.changes) {
      if (out.back() != '[') out += ',';
      JsonObject{out}("field", field)("to", value);
    }
    out += ']';
  }
  return out += ']';
}

// {"fields": [{"name", "kind", "label", "min", "max", "start", "rowsOf" (an earlier list of the same
// catalog, whose rows it shares and does not send again, or ""), "notes" ([row, note] pairs), "rows"}],
// "outcomes" (by number), "flags" (each flag's bit beside the outcome's mask, "changed" among them),
// "rowCountShift" (where the number of the report's rows stands in the answer), "firstSlot" and
// "slots" (the analysis answer's texts by slot from that one; the rows' slots follow them),
// "pastedSources" (a pasted password's sources by number)}.
std::string Schema() {
  // Room for the whole answer (about 22 KB), so that it is written without moving.
  std::string out;
  out.reserve(32 * 1024);
  {
    JsonObject schema(out);
    out += "\"fields\":[";
    const std::vector<std::string_view> notSentAgain;
    for (const WebField& field : WebFields()) {
      JsonObject{out}("name", field.name)("kind", field.kind)("label", field.label)("min", field.min)("max", field.max)(
          "start", field.start)("rowsOf", field.rowsOf)("notes", field.notes)(
          "rows", field.rowsOf.empty() ? field.rows : notSentAgain);
      out += ',';
    }
    out.back() = ']';
    schema("outcomes", WebOutcomeNames());
    out += ",\"flags\":";
    JsonObject{out}("outcome", kOutcomeMask)("hiddenModeAfter", kHiddenModeAfter)("verdictOfPassword", kVerdictOfPassword)(
        "changed", kChanged);
    schema("rowCountShift", kRowCountShift)("firstSlot", kFirstAnalysisSlot);
    schema("slots", std::vector<std::string>(std::begin(kAnalysisSlots), std::end(kAnalysisSlots)));
    std::vector<std::string> sources;
    for (int source = 0; source < kPastedSourceCount; ++source) sources.emplace_back(PastedSourceName(static_cast<PastedSource>(source)));
    schema("pastedSources", sources);
  }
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

// The typed text is in the input buffer. The answer table holds the texts of kAnalysisSlots and,
// for a report, its rows; the result is the outcome's number with the flags and the number of rows.
// An answer without rows leaves their slots as they were, so that the rows of the next report
// that have not changed keep their versions.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_analyse(int32_t bytes, int32_t offerUnlock) {
  const WebAnalysis analysis = g_form.Analyse(Input(bytes), offerUnlock != 0);
  int32_t slot = kFirstAnalysisSlot;  // in kAnalysisSlots' order
  bool changed = Put(slot++, analysis.report);
  changed |= Put(slot++, analysis.confirmation);
  changed |= Put(slot++, analysis.verdict);
  changed |= Put(slot++, analysis.echo);
  changed |= Put(slot++, analysis.skipped);
  const bool report = analysis.outcome == AnalysisOutcome::kReport;
  if (report) {
    for (const ReportRow& row : analysis.rows) {
      changed |= Put(slot++, row.label);
      changed |= Put(slot++, row.value);
    }
  }
  return static_cast<int32_t>(analysis.outcome) | (analysis.hiddenModeAfter ? kHiddenModeAfter : 0) |
         (analysis.verdictOfPassword ? kVerdictOfPassword : 0) | (changed ? kChanged : 0) |
         (report ? static_cast<int32_t>(kReportRows) << kRowCountShift : 0);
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
  const WebPasted pasted = FindPastedPasswordUtf8(Input(bytes));
  Answer(pasted.password);
  return static_cast<int32_t>(pasted.source);
}

// The sharing and history features' requests (web_share.h), on short texts in the same way.
EMSCRIPTEN_KEEPALIVE int32_t quorvel_share_token(int32_t bytes) { return Answer(ShareTokenOf(Input(bytes))); }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_share_password(int32_t bytes) { return Answer(PasswordOfShareToken(Input(bytes))); }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_mission_line(int32_t bytes) { return Answer(MissionLineOf(Input(bytes))); }

}  // extern "C"
