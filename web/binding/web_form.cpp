// The page's requests to the core, each converted to Shift-JIS on the way in and to UTF-8 on the way
// out; see web_form.h.
#include "web/binding/web_form.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "catalogs/catalogs.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"
#include "form/form_fields.h"
#include "form/mail_creation.h"
#include "form/number_ranges.h"
#include "form/typed_number.h"
#include "hidden/unlock.h"
#include "text/shift_jis.h"
#include "validity/row_refusal.h"

namespace quorvel {
namespace {

const char* KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::kList: return "list";
    case FieldKind::kNumber: return "number";
    case FieldKind::kHiddenModeNumber: break;
  }
  return "hiddenModeNumber";
}

bool IsField(int32_t field) { return field >= 0 && field < kFormFieldCount; }

// The UTF-8 rows made with the Shift-JIS catalog that the field table names, or nullptr for a
// catalog without them.
const char* const* Utf8RowsOf(const char* const* rows) {
  struct Twin {
    const char* const* shiftJis;
    const char* const* utf8;
  };
  static constexpr Twin kTwins[] = {
      {ObjectiveCatalog, ObjectiveCatalogUtf8},   {SpeciesCatalog, SpeciesCatalogUtf8},
      {ItemCatalog, ItemCatalogUtf8},             {RewardTypeCatalog, RewardTypeCatalogUtf8},
      {RewardAreaCatalog, RewardAreaCatalogUtf8}, {DungeonCatalog, DungeonCatalogUtf8},
  };
  for (const Twin& twin : kTwins) {
    if (twin.shiftJis == rows) return twin.utf8;
  }
  return nullptr;
}

// The analysis command's: the confirmation is laid out before the analysis, as the window does, and
// its plain text exists only once revealed (into `confirmation`, on an unlock). A keystroke offers
// no unlock and needs none.
MailAnalysis AnalyseOfferingUnlock(bool hiddenMode, TypedText text, std::string& confirmation) {
  UnlockConfirmation laidOut;
  MailAnalysis analysis = AnalyseMailUtf8(hiddenMode, text, true);
  if (analysis.outcome == AnalysisOutcome::kUnlocked) confirmation = Utf8FromShiftJis(laidOut.Reveal());
  return analysis;
}

// The notes of a list's rows (WebField::notes): each refused row's mark, then the row number of each
// row that still reads like another one, so that no two rows of a list look the same. Asked for
// once, at the page's start, for every row of every list: the rows are sorted by their texts'
// hashes with the row beside each, and only rows of the same hash are compared as texts (text and
// mark), so that nothing is copied or joined.
std::vector<std::pair<int32_t, std::string>> RowNotes(const FormFieldInfo& info, const std::vector<std::string_view>& rows) {
  const std::size_t count = rows.size();
  std::vector<std::string_view> marks(count);
  std::vector<uint64_t> byHash(count);
  for (std::size_t at = 0; at < count; ++at) {
    marks[at] = RowRefusalMarkUtf8(RowRefusalOf(info.id, static_cast<int32_t>(at)));
    byHash[at] = uint64_t{static_cast<uint32_t>(std::hash<std::string_view>{}(rows[at]))} << 32 | at;
  }
  std::sort(byHash.begin(), byHash.end());
  std::vector<bool> twin(count, false);
  for (std::size_t first = 0, end = 0; first < count; first = end) {
    for (end = first + 1; end < count && byHash[end] >> 32 == byHash[first] >> 32;) ++end;
    for (std::size_t i = first; i < end; ++i) {
      for (std::size_t j = i + 1; j < end; ++j) {
        const auto a = static_cast<uint32_t>(byHash[i]), b = static_cast<uint32_t>(byHash[j]);
        if (rows[a] == rows[b] && marks[a] == marks[b]) twin[a] = twin[b] = true;
      }
    }
  }
  std::vector<std::pair<int32_t, std::string>> notes;
  for (std::size_t at = 0; at < count; ++at) {
    if (marks[at].empty() && !twin[at]) continue;
    const int32_t row = static_cast<int32_t>(at);
    std::string note(marks[at]);
    if (twin[at]) note += RowNumberMarkUtf8(row);
    notes.emplace_back(row, std::move(note));
  }
  return notes;
}

}  // namespace

std::vector<WebField> WebFields() {
  const MailFormState start;
  std::vector<WebField> fields;
  for (const FormFieldInfo& info : kFormFields) {
    WebField field;
    field.name = info.name;
    field.kind = KindName(info.kind);
    field.label = Utf8FromShiftJis(info.label);
    field.min = info.range.min;
    field.max = info.range.max;
    if (info.kind == FieldKind::kList) {
      field.start = std::to_string(start.*info.member);
      // Views of the catalog's UTF-8 twin: nothing is converted or copied. Every list's catalog has
      // one; a list whose catalog had none would get no rows, which its tests would show.
      if (const char* const* utf8 = Utf8RowsOf(info.rows)) field.rows.assign(utf8, utf8 + info.rowCount);
      field.notes = RowNotes(info, field.rows);
      for (const FormFieldInfo& earlier : kFormFields) {
        if (&earlier == &info) break;
        if (earlier.rows == info.rows) {
          field.rowsOf = earlier.name;
          break;
        }
      }
    } else if (info.kind == FieldKind::kNumber) {
      // The window writes the floor's start value into its field; 文面 and ID start empty.
      field.start = std::to_string(start.*info.member);
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

std::vector<std::string> WebOutcomeNames() { return {"report", "invalid", "unlocked"}; }

std::string InvalidPasswordText() { return Utf8FromShiftJis(InvalidPasswordMessage); }

std::string ClipboardText(std::string_view report) {
  std::string out;
  out.reserve(report.size() + 16);
  for (char c : report) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

WebForm::WebForm() {
  // Room for a password as typed (19 characters, up to 4 bytes each in UTF-8) and a little more.
  lastTypedUtf8_.reserve(96);
  lastTyped_.text.reserve(64);
  for (const FormFieldInfo& info : kFormFields) {
    if (info.kind == FieldKind::kNumber) typed_[static_cast<int32_t>(info.id)] = std::to_string(state_.*info.member);
  }
  ReadTypedNumbers();
}

void WebForm::SetRow(int32_t field, int32_t row) {
  if (IsField(field) && kFormFields[field].kind == FieldKind::kList) state_.*kFormFields[field].member = row;
}

void WebForm::SetTyped(int32_t field, std::string_view utf8) {
  if (!IsField(field) || kFormFields[field].kind == FieldKind::kList) return;
  typed_[field] = utf8;
  ReadTypedNumbers();
}

void WebForm::SetHiddenMode(bool on) {
  state_.m_bHiddenMode = on ? 1 : 0;
  ReadTypedNumbers();
}

// The typed texts need no conversion: only their ASCII prefix can make a number (typed_number.h).
void WebForm::ReadTypedNumbers() {
  state_ = WithTypedNumbers(state_, typed_);
}

uint32_t WebForm::EnabledFields() const {
  uint32_t bits = 0;
  for (int32_t field = 0; field < kFormFieldCount; ++field) {
    if (FieldEnabled(state_, static_cast<FormField>(field))) bits |= 1u << field;
  }
  return bits;
}

int32_t WebForm::FieldValue(int32_t field) const { return IsField(field) ? state_.*kFormFields[field].member : 0; }

std::string WebForm::StepNumber(int32_t field, int32_t delta) const {
  if (!IsField(field) || kFormFields[field].kind == FieldKind::kList) return {};
  return std::to_string(StepWithinRange(ReadTypedNumber(typed_[field]), delta, kFormFields[field].range));
}

std::string WebForm::CreatedPassword() const { return Utf8FromShiftJis(CreateMail(state_).password.View()); }

std::string WebForm::Verdict() const { return Utf8FromShiftJis(CreationStatusLine(CreateMail(state_))); }

// Characters without a Shift-JIS form are left out, as the window's password box leaves them out.
// The conversion goes character by character, so the form of a text that extends the last one at a
// character's boundary is the last form with that of the characters added.
const ShiftJisConversion& WebForm::TypedInShiftJis(std::string_view typedUtf8) {
  const std::string_view last = lastTypedUtf8_;
  const bool extendsLast = !lastTyped_.invalidInput && typedUtf8.size() >= last.size() &&
                           typedUtf8.substr(0, last.size()) == last &&
                           (typedUtf8.size() == last.size() || (static_cast<unsigned char>(typedUtf8[last.size()]) & 0xC0) != 0x80);
  if (!extendsLast) {
    // Into the strings held, which keep their room for the next texts.
    const ShiftJisConversion fresh = ShiftJisFromUtf8(typedUtf8);
    lastTyped_.text.assign(fresh.text);
    lastTyped_.lostCharacters = fresh.lostCharacters;
    lastTyped_.invalidInput = fresh.invalidInput;
    lastTypedUtf8_.assign(typedUtf8);
  } else if (typedUtf8.size() > last.size()) {
    const std::string_view more = typedUtf8.substr(last.size());
    const ShiftJisConversion added = ShiftJisFromUtf8(more);
    lastTyped_.text += added.text;
    lastTyped_.lostCharacters = lastTyped_.lostCharacters || added.lostCharacters;
    lastTyped_.invalidInput = added.invalidInput;
    lastTypedUtf8_.append(more);
  }
  return lastTyped_;
}

WebAnalysis WebForm::Analyse(std::string_view typedUtf8, bool offerUnlock) {
  WebAnalysis result;
  // A text that lost any character is no candidate for the unlock.
  const ShiftJisConversion& typed = TypedInShiftJis(typedUtf8);
  const TypedText text{typed.text, !typed.lostCharacters && !typed.invalidInput};
  const bool hiddenMode = state_.m_bHiddenMode != 0;
  MailAnalysis analysis = offerUnlock ? AnalyseOfferingUnlock(hiddenMode, text, result.confirmation)
                                            : AnalyseMailUtf8(hiddenMode, text, false);
  result.outcome = analysis.outcome;
  result.verdictOfPassword = analysis.verdictOfPassword;
  result.hiddenModeAfter = analysis.hiddenModeAfter;
  // The core gives the texts in UTF-8 already.
  if (analysis.outcome == AnalysisOutcome::kReport) {
    result.report = std::move(analysis.report);
    result.echo = std::move(analysis.echo);
    result.rows = std::move(analysis.rows);
  }
  if (analysis.verdictOfPassword) result.verdict = std::move(analysis.verdict);
  if (analysis.outcome != AnalysisOutcome::kUnlocked) result.skipped = Utf8FromShiftJis(SkippedCharactersNote(typed.text));
  if (analysis.hiddenModeAfter != (state_.m_bHiddenMode != 0)) SetHiddenMode(analysis.hiddenModeAfter);
  return result;
}

}  // namespace quorvel
