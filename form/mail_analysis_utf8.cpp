/*
 * Makes the decision through AnalyseMission, as the Shift-JIS form does, then builds the texts in
 * UTF-8.
 */
#include "form/mail_analysis.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel {

MailAnalysis AnalyseMailUtf8(bool hiddenMode, TypedText text, bool offerUnlock) {
  MailAnalysis result;
  static_cast<MissionAnalysis&>(result) = AnalyseMission(hiddenMode, text, offerUnlock);
  if (result.outcome != AnalysisOutcome::kReport) return result;
  const DecodedMail& decoded = *result.decoded;
  result.echo = Utf8FromShiftJis(decoded.echoLine.View());
  // The echo line must be converted before this call, which takes it as input for the report.
  AppendMailReportUtf8(result.report, decoded.fields, result.echo);
  result.rows = MailReportRowsUtf8(decoded.fields);
  result.verdict = Utf8FromShiftJis(VerdictLine(result.missionVerdict, decoded.fields, true));
  return result;
}

}  // namespace quorvel
