// One mission as the console tells it: its password, the fields that the password carries, and the
// window's verdict on it.
#pragma once

#include <string>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/failure_code.h"
#include "codec/decode_mail.h"
#include "codec/password_text.h"
#include "form/mail_analysis.h"
#include "form/mail_creation.h"
#include "validity/mission_verdict.h"

namespace quorvel {

struct MissionRecord {
  ExitStatus status = ExitStatus::Accepted;
  PasswordText password;    // Shift-JIS, 19 characters: the report's first line too
  MailFields fields;        // as the password carries them, stored checksum included
  MissionVerdict verdict;   // judged once, here
  MailFields judged;        // what the verdict speaks of: the decoded record, or the form's own
  bool analysed = true;     // a password read, not the form's mission
};

// The verdict in words, on one line, in UTF-8 (AppendVerdictTextUtf8), appended to out.
void AppendVerdictText(std::string& out, const MissionRecord& record);

// An analysed password (AnalyseMission's outcome kReport), judged as the window judges it.
MissionRecord RecordOfAnalysis(const MissionAnalysis& analysis);

// The form's mission (CreateMail): its password, what the game reads from it, and the window's
// verdict on the form's mission.
MissionRecord RecordOfCreation(const MailCreation& creation);

// Why a text that DecodeMail refused is no password, in a few words (UTF-8), from the decoder's own
// reason. emptyText: nothing was given at all, as against characters of which none is the
// alphabet's (or none that Shift-JIS has).
std::string WhyNotAPassword(bool emptyText, const DecodeRefusal& why);
// The same reason as a code.
FailureCode FailureCodeOf(bool emptyText, const DecodeRefusal& why);

}  // namespace quorvel
