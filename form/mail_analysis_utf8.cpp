/*
 * Gives a decoded mail its UTF-8 report and verdict once UnlockOrDecode has settled the outcome;
 * the echo line and verdict line are converted from Shift-JIS, the report appended directly.
 */
#include "form/mail_analysis.h"
#include "form/mail_analysis_steps.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel {

MailAnalysis AnalyseMailUtf8(bool hiddenMode, TypedText text, bool offerUnlock) {
  MailAnalysis result = UnlockOrDecode(hiddenMode, text, offerUnlock);
  if (result.outcome != AnalysisOutcome::kReport) return result;
  const DecodedMail& decoded = *result.decoded;
  AppendMailReportUtf8(result.report, decoded.fields, Utf8FromShiftJis(decoded.echoLine.View()));
  result.verdict = Utf8FromShiftJis(AnalysedMissionLine(decoded.fields, decoded.symbols));
  return result;
}

}  // namespace quorvel
