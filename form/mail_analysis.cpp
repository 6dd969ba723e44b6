#include "form/mail_analysis.h"

#include "hidden/unlock.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

MailAnalysis Analyse(bool hiddenMode, TypedText text, bool offerUnlock, const ReportRowSource* rows,
                     AnalysisTexts texts) {
  MailAnalysis result;
  result.hiddenModeAfter = hiddenMode;
  if (offerUnlock && !hiddenMode && text.exact && IsUnlockPhrase(text.shiftJis, UnlockDigest)) {
    result.outcome = AnalysisOutcome::kUnlocked;
    result.hiddenModeAfter = true;
    return result;
  }
  result.decoded = DecodeMail(text.shiftJis, &result.refusal);
  if (!result.decoded) return result;  // kInvalid: the status line speaks of the form's mission again

  const DecodedMail& decoded = *result.decoded;
  result.outcome = AnalysisOutcome::kReport;
  result.verdictOfPassword = true;
  if (texts == AnalysisTexts::kUtf8) {
    AppendMailReportUtf8(result.report, decoded.fields, Utf8FromShiftJis(decoded.echoLine.View()));
    result.verdict = Utf8FromShiftJis(AnalysedMissionLine(decoded.fields, decoded.symbols));
    return result;
  }
  const ReportRowTexts rowTexts = rows != nullptr ? (*rows)(decoded.fields) : CatalogRowTexts(decoded.fields);
  result.report = FormatMailReport(decoded.fields, decoded.echoLine, rowTexts);
  result.verdict = AnalysedMissionLine(decoded.fields, decoded.symbols);
  return result;
}

}  // namespace

MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock, AnalysisTexts texts) {
  return Analyse(hiddenMode, text, offerUnlock, nullptr, texts);
}

MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock, const ReportRowSource& rows) {
  return Analyse(hiddenMode, text, offerUnlock, &rows, AnalysisTexts::kShiftJis);
}

}  // namespace quorvel
