// The page's requests to the core, each converted to Shift-JIS on the way in and to UTF-8 on the way
// out; see web_form.h.
#include "web/binding/web_form.h"

#include <algorithm>
#include <optional>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_from_form.h"
#include "codec/mail_report.h"
#include "form/form_rules.h"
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

// A typed number as creation reads it. Only the ASCII text before the first other character can
// change it: the reading stops at any byte that is not white space, a sign or a digit, and every
// character beyond ASCII is such a byte in Shift-JIS (or the "?" that the window puts for one that
// has no Shift-JIS form). So the number needs no conversion, and no left-out character can join two
// digits that were typed apart.
int32_t ReadTypedUtf8Number(std::string_view typed) {
  const auto beyondAscii = std::find_if(typed.begin(), typed.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return ReadTypedNumber(typed.substr(0, static_cast<std::size_t>(beyondAscii - typed.begin())));
}

// The field state that creation works on, with the numbers read as creation reads them: ID before
// 文面, both only in hidden mode, then the floor.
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
  if (form.hiddenMode) {
    state.m_nMailId = ReadTypedUtf8Number(form.mailId);
    state.m_nMailText = ReadTypedUtf8Number(form.mailText);
  } else {
    state.m_nMailId = 0;
    state.m_nMailText = 0;
  }
  state.m_nFloor = ReadTypedUtf8Number(form.floor);
  return state;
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
  const ObjectiveEnables objective = ObjectiveRule(form.objective);
  const RewardEnables reward = RewardRule(form.rewardType);
  return {objective.targetList, objective.itemList, reward.rewardItemList, reward.rewardAreaList};
}

std::string StepNumber(std::string_view typedUtf8, int32_t delta, NumberRange range) {
  return std::to_string(StepWithinRange(ReadTypedUtf8Number(typedUtf8), delta, range));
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

  if (offerUnlock && !form.hiddenMode && !typed.lostCharacters && !typed.invalidInput) {
    // Laid out afresh for each analysis; its plain text exists only once it is revealed.
    UnlockConfirmation confirmation;
    if (IsUnlockPhrase(typed.text, UnlockDigest)) {
      result.outcome = WebOutcome::kUnlocked;
      result.confirmation = Utf8FromShiftJis(confirmation.Reveal());
      result.hiddenMode = true;
      // The 文面 and ID fields now count towards the form's mission.
      WebForm unlocked = form;
      unlocked.hiddenMode = true;
      result.verdict = FormVerdict(unlocked);
      return result;
    }
  }

  const std::optional<DecodedMail> decoded = DecodeMail(typed.text);
  if (!decoded) {
    // Nothing was analysed: the status line speaks of the form's mission again.
    result.outcome = WebOutcome::kInvalid;
    result.verdict = FormVerdict(form);
    return result;
  }
  const MailFields& fields = decoded->fields;
  result.outcome = WebOutcome::kReport;
  result.report = Utf8FromShiftJis(FormatMailReport(fields, decoded->echoLine, CatalogRowTexts(fields)));
  result.clipboardText = WithCrLf(result.report);
  result.verdict = Utf8FromShiftJis(AnalysedMissionLine(fields, decoded->symbols));
  return result;
}

}  // namespace quorvel
