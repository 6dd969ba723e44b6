// The page's requests to the core, each converted to Shift-JIS on the way in and to UTF-8 on the way
// out; see web_form.h.
#include "web/binding/web_form.h"


#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "form/form_fields.h"
#include "form/mail_analysis.h"
#include "form/mail_from_form.h"
#include "form/typed_number.h"
#include "hidden/unlock.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

template <int32_t kRows>
WebList ListOf(const char* const (&rows)[kRows], int32_t start) {
  WebList list;
  list.rows.reserve(kRows);
  for (const char* row : rows) list.rows.push_back(Utf8FromShiftJis(row));
  list.start = start;
  return list;
}

// The field state that creation works on, with the numbers read as creation reads them. The typed
// texts need no conversion: only their ASCII prefix can make a number (typed_number.h).
MailFormState StateOf(const WebForm& form) {
  MailFormState state;
  state.m_bHiddenMode = form.hiddenMode ? 1 : 0;
  state.m_nObjective = form.objective;
  state.m_nClient = form.client;
  state.m_nTarget = form.target;
  state.m_nItem = form.item;
  state.m_nRewardType = form.rewardType;
  state.m_nRewardItem = form.rewardItem;
  state.m_nRewardArea = form.rewardArea;
  state.m_nDungeon = form.dungeon;
  return WithTypedNumbers(state, form.floor, form.mailText, form.mailId);
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

WebLists FormLists() {
  const MailFormState start;
  return {ListOf(ObjectiveCatalog, start.m_nObjective),   ListOf(SpeciesCatalog, start.m_nClient),
          ListOf(SpeciesCatalog, start.m_nTarget),        ListOf(ItemCatalog, start.m_nItem),
          ListOf(RewardTypeCatalog, start.m_nRewardType), ListOf(ItemCatalog, start.m_nRewardItem),
          ListOf(RewardAreaCatalog, start.m_nRewardArea), ListOf(DungeonCatalog, start.m_nDungeon)};
}

std::string InvalidPasswordText() { return Utf8FromShiftJis(InvalidPasswordMessage); }

WebForm StartForm() {
  const MailFormState start;
  WebForm form;
  form.objective = start.m_nObjective;
  form.client = start.m_nClient;
  form.target = start.m_nTarget;
  form.item = start.m_nItem;
  form.rewardType = start.m_nRewardType;
  form.rewardItem = start.m_nRewardItem;
  form.rewardArea = start.m_nRewardArea;
  form.dungeon = start.m_nDungeon;
  // The window writes the floor's start value into its field; 文面 and ID start empty.
  form.floor = std::to_string(start.m_nFloor);
  form.hiddenMode = start.m_bHiddenMode != 0;
  return form;
}

WebEnables FormEnables(const WebForm& form) {
  const MailFormState state = StateOf(form);
  return {FieldEnabled(state, FormField::kTarget), FieldEnabled(state, FormField::kItem),
          FieldEnabled(state, FormField::kRewardItem), FieldEnabled(state, FormField::kRewardArea)};
}

std::string StepNumber(std::string_view typedUtf8, int32_t delta, NumberRange range) {
  return std::to_string(StepWithinRange(ReadTypedNumber(typedUtf8), delta, range));
}

std::string CreatedPassword(const WebForm& form) {
  return Utf8FromShiftJis(RenderPassword(EncodeMail(MailFieldsFromForm(StateOf(form)))));
}

std::string FormVerdict(const WebForm& form) {
  return Utf8FromShiftJis(CreatedMissionLine(MailFieldsFromForm(StateOf(form))));
}

WebAnalysis AnalyseMail(const WebForm& form, std::string_view typedUtf8, bool offerUnlock) {
  WebAnalysis result;
  result.hiddenMode = form.hiddenMode;
  // Characters without a Shift-JIS form are left out, as the window's password box leaves them out.
  const ShiftJisConversion typed = ShiftJisFromUtf8(typedUtf8);
  // Laid out afresh for each analysis; its plain text exists only once it is revealed.
  UnlockConfirmation confirmation;
  const MailAnalysis analysis =
      quorvel::AnalyseMail(form.hiddenMode, {typed.text, !typed.lostCharacters && !typed.invalidInput}, offerUnlock);
  result.hiddenMode = analysis.hiddenModeAfter;
  switch (analysis.outcome) {
    case AnalysisOutcome::kUnlocked: {
      result.outcome = WebOutcome::kUnlocked;
      result.confirmation = Utf8FromShiftJis(confirmation.Reveal());
      WebForm unlocked = form;
      unlocked.hiddenMode = true;
      result.verdict = FormVerdict(unlocked);
      break;
    }
    case AnalysisOutcome::kInvalid:
      result.outcome = WebOutcome::kInvalid;
      result.verdict = FormVerdict(form);
      break;
    case AnalysisOutcome::kReport:
      result.outcome = WebOutcome::kReport;
      result.report = Utf8FromShiftJis(analysis.report);
      result.clipboardText = WithCrLf(result.report);
      result.verdict = Utf8FromShiftJis(analysis.verdict);
      break;
  }
  return result;
}

}  // namespace quorvel
