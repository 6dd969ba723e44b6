#include "cli/mission_record.h"

#include <algorithm>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

ExitStatus StatusOf(const MissionVerdict& verdict) {
  return verdict.Accepted() ? ExitStatus::Accepted : ExitStatus::Refused;
}

}  // namespace

MissionRecord RecordOfPassword(const DecodedMail& decoded) {
  MissionRecord record;
  record.password = decoded.echoLine;
  record.fields = decoded.fields;
  record.verdict = JudgeMission(decoded.fields, &decoded.symbols);
  record.verdictLine = AnalysedMissionLine(decoded.fields, decoded.symbols);
  record.status = StatusOf(record.verdict);
  return record;
}

MissionRecord RecordOfForm(const MailFormState& form) {
  const MailFields formRecord = MailFieldsFromForm(form);
  const MailSymbols symbols = EncodeMail(formRecord);
  MissionRecord record;
  record.password = RenderPassword(symbols);
  record.fields = UnpackMail(symbols);
  record.verdict = JudgeCreatedMission(formRecord);
  record.verdictLine = CreatedMissionLine(formRecord);
  record.status = StatusOf(record.verdict);
  return record;
}

std::string WhyNotAPassword(std::string_view shiftJisText) {
  if (shiftJisText.empty()) return "the text is empty";
  const ScannedSymbols scanned = ScanPassword(shiftJisText);
  if (scanned.count != kSymbolCount) {
    const std::string found = scanned.count >= kMaxScannedSymbols ? std::to_string(kMaxScannedSymbols) + " or more"
                                                                   : std::to_string(scanned.count);
    return found + " password characters, where a password has " + std::to_string(kSymbolCount);
  }
  MailSymbols symbols;
  std::copy_n(scanned.values.begin(), kSymbolCount, symbols.begin());
  const MailFields f = UnpackMail(symbols);
  struct Bound {
    const char* name;
    int32_t value;
    int32_t rows;
  };
  const Bound bounds[] = {{"objective", f.objective, kObjectiveRows}, {"client", f.client, kSpeciesRows},
                          {"target", f.target, kSpeciesRows},          {"item", f.item, kItemRows},
                          {"rewardCode", f.rewardCode, kPaymentCodes}, {"rewardItem", f.rewardItem, kItemRows},
                          {"dungeon", f.dungeon, kDungeonRows}};
  for (const Bound& bound : bounds) {
    if (bound.value >= bound.rows) {
      return std::string(bound.name) + " " + std::to_string(bound.value) + " is beyond 0.." +
             std::to_string(bound.rows - 1);
    }
  }
  return "the decoder refused it";
}

}  // namespace quorvel
