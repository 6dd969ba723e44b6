// The analysis command as one step: a typed text in; out, whether it unlocked hidden mode or what it
// decoded to (or why it is no password), the report, which verdict the status line shows, and the
// hidden mode after it. The window, the page and the console program all analyse through this.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "codec/decode_mail.h"
#include "codec/mail_report.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// A text as the front end received it, in Shift-JIS. exact: no character was lost on its way into
// Shift-JIS (a character without a Shift-JIS form is left out); only an exact text can be the unlock
// phrase, which is hashed as the bytes the player typed.
struct TypedText {
  std::string_view shiftJis;
  bool exact = true;
};

enum class AnalysisOutcome : int32_t { kReport, kInvalid, kUnlocked };


// The analysis without its texts: the unlock, or the decoded record with the decoder's reason or the
// verdict on it.
struct MissionAnalysis {
  AnalysisOutcome outcome = AnalysisOutcome::kInvalid;
  std::optional<DecodedMail> decoded;  // kReport
  MissionVerdict missionVerdict;       // kReport: the game's verdict on the decoded password
  DecodeRefusal refusal;               // kInvalid: the decoder's reason
  // True: the status line shows the analysed password's verdict. False: it shows the form's verdict
  // (nothing was analysed, or hidden mode was unlocked and the form's verdict now counts 文面 and
  // ID); that verdict changes only with the form, so the front end keeps it.
  bool verdictOfPassword = false;
  bool hiddenModeAfter = false;
};

// The analysis with the texts that the window and the page show.
struct MailAnalysis : MissionAnalysis {
  std::string report;                  // kReport: the 14 lines, each ending in "\n"
  std::string echo;                    // kReport: the report's first line, the password as it was read
  ReportRows rows;                     // kReport: the report's rows after its echo line, as label and value
  std::string verdict;                 // when verdictOfPassword: the window's status text
};

// The report's row texts for a decoded record; by default the catalogs' (CatalogRowTexts).
using ReportRowSource = std::function<ReportRowTexts(const MailFields&)>;

// The analysis without its texts. The text forms below are formatters over it, and a front end that
// writes its own forms (the console program's records) calls this alone, with none of the texts'
// strings to make and free for every text it reads.
MissionAnalysis AnalyseMission(bool hiddenMode, TypedText text, bool offerUnlock);

// With offerUnlock and hidden mode off, an exact text is first a candidate for the unlock; otherwise,
// or without a match, it is decoded. The caller shows the unlock confirmation itself
// (UnlockConfirmation, hidden/unlock.h), so that its plain text lives only while it is shown.
// The texts are Shift-JIS.
MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock);
MailAnalysis AnalyseMail(bool hiddenMode, TypedText text, bool offerUnlock, const ReportRowSource& rows);

// The same analysis with its report and verdict in UTF-8, for a front end that shows UTF-8: the report
// is made from the catalogs' UTF-8 rows rather than converted afterwards. In a file of its own, so
// that a program that shows Shift-JIS links none of the UTF-8 tables.
MailAnalysis AnalyseMailUtf8(bool hiddenMode, TypedText text, bool offerUnlock);

}  // namespace quorvel
