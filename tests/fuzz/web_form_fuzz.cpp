// Fuzz target: the web page's requests, as the page makes them, on the plain C++ binding
// (web/binding/web_form.h). Any bytes become a run of calls: rows set on any field (lists or not,
// in range or not), any bytes typed into any field (ill-formed UTF-8 included), hidden mode on and
// off, an arrow pressed, and texts analysed, each new one often the last one with bytes added or
// taken away, as typing goes. After every call the binding must answer what the core answers for a
// form kept beside it:
// - its state is the rows set and the typed texts read as creation reads them;
// - each field's value and enable bit are the core's;
// - the password and the form's verdict are the core's, in UTF-8; the verdict is one or two lines;
// - an analysis gives the core's outcome, report, verdict and hidden mode for the text converted
//   afresh, whatever was analysed before it;
// - an arrow's text reads as a number within the field's range, and nothing for a list.
//
// Input: a run of calls, each a byte (its kind, in its low 3 bits) and its arguments: a field byte
// (taken as signed, so fields outside the table come too), a row as two bytes (little-endian,
// signed), a text up to the next zero byte, a flag byte. Missing bytes count as zero. Written against
// the libFuzzer entry point, like the other targets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codec/mail_codec.h"
#include "form/form_fields.h"
#include "form/mail_analysis.h"
#include "form/mail_from_form.h"
#include "form/typed_number.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"
#include "web/binding/web_form.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using namespace quorvel;

using fuzz::Require;

using fuzz::Input;

bool IsField(int32_t field) { return field >= 0 && field < kFormFieldCount; }
bool IsNumberField(int32_t field) { return IsField(field) && kFormFields[field].kind != FieldKind::kList; }

// The form as the page has set it: rows, hidden mode and the texts typed, the floor's start text
// first, as the window writes it.
struct Model {
  MailFormState rows;
  std::string typed[kFormFieldCount];
  Model() { typed[static_cast<int32_t>(FormField::kFloor)] = std::to_string(rows.m_nFloor); }
  MailFormState State() const {
    return WithTypedNumbers(rows, typed);
  }
};

bool SameState(const MailFormState& a, const MailFormState& b) {
  return a.m_bHiddenMode == b.m_bHiddenMode && a.m_nObjective == b.m_nObjective && a.m_nClient == b.m_nClient &&
         a.m_nTarget == b.m_nTarget && a.m_nItem == b.m_nItem && a.m_nRewardType == b.m_nRewardType &&
         a.m_nRewardItem == b.m_nRewardItem && a.m_nRewardArea == b.m_nRewardArea &&
         a.m_nMailText == b.m_nMailText && a.m_nMailId == b.m_nMailId && a.m_nDungeon == b.m_nDungeon &&
         a.m_nFloor == b.m_nFloor;
}

void RequireTheCoresForm(const WebForm& web, const Model& model) {
  const MailFormState state = model.State();
  Require(SameState(web.State(), state), "the binding's state is not the rows and texts set");
  for (int32_t field = -1; field <= kFormFieldCount; ++field) {
    const int32_t expected = IsField(field) ? state.*kFormFields[field].member : 0;
    Require(web.FieldValue(field) == expected, "a field's value is not the state's");
  }
  uint32_t enabled = 0;
  for (int32_t field = 0; field < kFormFieldCount; ++field) {
    if (FieldEnabled(state, static_cast<FormField>(field))) enabled |= 1u << field;
  }
  Require(web.EnabledFields() == enabled, "the enabled fields are not the core's");
}

void RequireTheCoresMission(const WebForm& web, const Model& model) {
  const MailFields record = MailFieldsFromForm(model.State());
  const std::string password = web.CreatedPassword();
  Require(password == Utf8FromShiftJis(RenderPassword(EncodeMail(record))), "the password is not the core's");
  Require(password.size() == 19 * 3, "the password is not 19 characters of three UTF-8 bytes");
  const std::string verdict = web.Verdict();
  Require(verdict == Utf8FromShiftJis(CreatedMissionLine(record)), "the form's verdict is not the core's");
  const size_t newline = verdict.find('\n');
  Require(!verdict.empty() && (newline == std::string::npos || verdict.find('\n', newline + 1) == std::string::npos),
          "the form's verdict is not one or two lines");
}

void RequireTheCoresAnalysis(WebForm& web, Model& model, const std::string& typed, bool offerUnlock) {
  const bool hiddenBefore = model.rows.m_bHiddenMode != 0;
  const ShiftJisConversion fresh = ShiftJisFromUtf8(typed);
  const MailAnalysis core =
      AnalyseMail(hiddenBefore, {fresh.text, !fresh.lostCharacters && !fresh.invalidInput}, offerUnlock);
  const WebAnalysis answer = web.Analyse(typed, offerUnlock);
  Require(answer.outcome == core.outcome, "the analysis's outcome is not the core's");
  Require(answer.report == (core.outcome == AnalysisOutcome::kReport ? Utf8FromShiftJis(core.report) : ""),
          "the report is not the core's");
  Require(answer.verdictOfPassword == core.verdictOfPassword, "the verdict shown is not the core's choice");
  Require(answer.verdict == (core.verdictOfPassword ? Utf8FromShiftJis(core.verdict) : ""),
          "the password's verdict is not the core's");
  Require(answer.hiddenModeAfter == core.hiddenModeAfter, "the hidden mode after is not the core's");
  Require(answer.confirmation.empty() == (core.outcome != AnalysisOutcome::kUnlocked),
          "a confirmation without an unlock, or an unlock without one");
  if (core.outcome == AnalysisOutcome::kReport) {
    const std::string clipboard = ClipboardText(answer.report);
    Require(clipboard.size() == answer.report.size() + 14, "the clipboard's text is not the report in CR LF lines");
  }
  model.rows.m_bHiddenMode = core.hiddenModeAfter ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  WebForm web;
  Model model;
  std::string lastTyped;
  RequireTheCoresForm(web, model);
  RequireTheCoresMission(web, model);
  for (int calls = 0; !in.AtEnd() && calls < 64; ++calls) {
    switch (in.Byte() & 7) {
      case 0: {  // a list's row chosen, or a row sent to a field that is no list
        const int32_t field = in.Field();
        const int32_t row = in.Row();
        web.SetRow(field, row);
        if (IsField(field) && kFormFields[field].kind == FieldKind::kList) model.rows.*kFormFields[field].member = row;
        break;
      }
      case 1: {  // a text typed into a field
        const int32_t field = in.Field();
        const std::string text(in.Text());
        web.SetTyped(field, text);
        if (IsNumberField(field)) model.typed[field] = text;
        break;
      }
      case 2: {  // hidden mode set
        const bool on = in.Byte() & 1;
        web.SetHiddenMode(on);
        model.rows.m_bHiddenMode = on ? 1 : 0;
        break;
      }
      case 3: {  // an arrow pressed: its text goes into the field, as the page puts it there
        const int32_t field = in.Field();
        const int32_t delta = (in.Byte() & 1) ? 1 : -1;
        const std::string stepped = web.StepNumber(field, delta);
        if (!IsNumberField(field)) {
          Require(stepped.empty(), "an arrow's text for a field without arrows");
          break;
        }
        const NumberRange range = kFormFields[field].range;
        const int32_t value = ReadTypedNumber(stepped);
        Require(value >= range.min && value <= range.max, "an arrow left its field's range");
        web.SetTyped(field, stepped);
        model.typed[field] = stepped;
        break;
      }
      case 4:  // a new text analysed
        lastTyped = in.Text();
        RequireTheCoresAnalysis(web, model, lastTyped, in.Byte() & 1);
        break;
      case 5:  // bytes typed at the end of the last text
        lastTyped += in.Text();
        RequireTheCoresAnalysis(web, model, lastTyped, false);
        break;
      case 6:  // bytes taken off the end of the last text
        lastTyped.resize(lastTyped.size() - std::min<size_t>(lastTyped.size(), in.Byte() % 8));
        RequireTheCoresAnalysis(web, model, lastTyped, false);
        break;
      default:  // the page's form asked for its password and verdict
        RequireTheCoresMission(web, model);
        break;
    }
    RequireTheCoresForm(web, model);
  }
  RequireTheCoresMission(web, model);
  return 0;
}
