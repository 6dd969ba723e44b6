/*
 * Splits an analysis into a decision and its texts. AnalyseMission settles whether the text
 * unlocks hidden mode, decodes or is refused; Analyse runs it first and formats strings just for a
 * decoded mail, so the other outcomes leave them empty.
 */
#include "form/mail_analysis.h"

#include "hidden/unlock.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

MailAnalysis Analyse(bool hiddenMode, TypedText text, bool offerUnlock, const ReportRowSource* rows) {
  MailAnalysis result;
  // Assigns the base part alone; the text members keep their empty defaults.
  static_cast<MissionAnalysis&>(result) = AnalyseMission(hiddenMode, text, offerUnlock);
  // decoded is set just for kReport, so this return guards the dereference below.
  if (result.outcome != AnalysisOutcome::kReport) return result;
  const DecodedMail& decoded = *result.decoded;
  const ReportRowTexts rowTexts = rows != nullptr ? (*rows)(decoded.fields) : CatalogRowTexts(decoded.fields);
  result.report = FormatMailReport(decoded.fields, decoded.echoLine, rowTexts);
  result.echo = decoded.echoLine;
  result.rows = MailReportRows(decoded.fields, rowTexts);
  result.verdict = VerdictLine(result.missionVerdict, decoded.fields, true);
  return result;
}

}  // namespace

MissionAnalysis AnalyseMission(bool hiddenMode, TypedText text, bool offerUnlock) {
  MissionAnalysis result;
  result.hiddenModeAfter = hiddenMode;
  // The phrase is tested last, so a text is not hashed when hidden mode is already on or
  // characters were lost.
  if (offerUnlock && !hiddenMode && text.exact && IsUnlockPhrase(text.shiftJis, UnlockDigest)) {
    result.outcome = AnalysisOutcome::kUnlocked;
    result.hiddenModeAfter = true;
    return result;
  }
  result.decoded = DecodeMail(text.shiftJis, &result.refusal);
  if (!result.decoded) return result;  // kInvalid: the status line speaks of the form's mission again
  result.outcome = AnalysisOutcome::kReport;
  result.missionVerdict = JudgeMission(result.decoded->fields, &result.decoded->symbols);
  result.verdictOfPassword = true;
  return result;
}

MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock) {
  return Analyse(hiddenMode, text, offerUnlock, nullptr);
}

MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock, const ReportRowSource& rows) {
  return Analyse(hiddenMode, text, offerUnlock, &rows);
}

}  // namespace quorvel
