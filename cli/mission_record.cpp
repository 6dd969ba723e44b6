/*
 * Gathers what is printed about a mission into one MissionRecord, from an analysed password or
 * from a created one, and puts a decoder's refusal into words and into a code. Both builders copy
 * the verdict they are given and derive the exit status from it.
 */
#include "cli/mission_record.h"

#include "catalogs/catalogs.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

ExitStatus StatusOf(const MissionVerdict& verdict) {
  return verdict.Accepted() ? ExitStatus::Accepted : ExitStatus::Refused;
}

}  // namespace

MissionRecord RecordOfAnalysis(const MissionAnalysis& analysis) {
  // The analysis must hold a decoded mail: it is dereferenced without a test.
  const DecodedMail& decoded = *analysis.decoded;
  MissionRecord record;
  record.password = decoded.echoLine;
  record.fields = decoded.fields;
  record.verdict = analysis.missionVerdict;
  record.judged = decoded.fields;
  record.analysed = true;
  record.status = StatusOf(record.verdict);
  return record;
}

MissionRecord RecordOfCreation(const MailCreation& creation) {
  MissionRecord record;
  record.password = creation.password;
  record.fields = creation.read;
  record.verdict = creation.verdict;
  // The verdict speaks of the form's record, while fields holds what was read back from the
  // password, so the two are kept apart.
  record.judged = creation.record;
  record.analysed = false;
  record.status = StatusOf(record.verdict);
  return record;
}

void AppendVerdictText(std::string& out, const MissionRecord& record) {
  AppendVerdictTextUtf8(out, record.verdict, record.judged, record.analysed);
}

std::string WhyNotAPassword(bool emptyText, const DecodeRefusal& why) {
  switch (why.kind) {
    case DecodeRefusal::Kind::kTooFewSymbols:
    case DecodeRefusal::Kind::kTooManySymbols: {
      if (emptyText) return "the text is empty";
      // From kMaxScannedSymbols on, the limit is shown with "or more" instead of a count.
      const std::string found = why.symbols >= kMaxScannedSymbols ? std::to_string(kMaxScannedSymbols) + " or more"
                                                                   : std::to_string(why.symbols);
      return found + " password characters, where a password has " + std::to_string(kSymbolCount);
    }
    case DecodeRefusal::Kind::kOutOfRange:
      // A value of 130 where the highest is 120 reads "130 is beyond 0..120" after the field's
      // name.
      return std::string(why.field) + " " + std::to_string(why.value) + " is beyond 0.." + std::to_string(why.highest);
    case DecodeRefusal::Kind::kNone:
      break;
  }
  return "the decoder refused it";
}

// Switches over the same kinds as WhyNotAPassword; a new kind needs a case in both, or it gets the
// general answer.
FailureCode FailureCodeOf(bool emptyText, const DecodeRefusal& why) {
  switch (why.kind) {
    case DecodeRefusal::Kind::kTooFewSymbols:
      return emptyText ? FailureCode::Empty : FailureCode::TooFewSymbols;
    case DecodeRefusal::Kind::kTooManySymbols:
      return FailureCode::TooManySymbols;
    case DecodeRefusal::Kind::kOutOfRange:
      return FailureCode::FieldOutOfRange;
    case DecodeRefusal::Kind::kNone:
      break;
  }
  return FailureCode::NotAPassword;
}

}  // namespace quorvel
