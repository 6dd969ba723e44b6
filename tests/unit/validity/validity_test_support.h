// Shared by the verdict tests: a mission that passes every check, judged as an analysed password.
#pragma once

#include "codec/mail_codec.h"
#include "codec/mail_from_form.h"
#include "validity/mission_verdict.h"

namespace quorvel {

// The form's start state with its true checksum: ちいさなもり floor 3, client 1, "私を助けて".
inline MailFields PassingMission() {
  MailFields f = MailFieldsFromForm(MailFormState{});
  f.checksum = MailChecksum(f);
  return f;
}

// Judges f as the game judges a typed password: with its symbols and its stored checksum.
inline MissionVerdict JudgeAnalysed(const MailFields& f) {
  const MailSymbols symbols = EncodeMail(f);
  return JudgeMission(f, &symbols);
}

// The same record with the checksum that its fields give.
inline MailFields WithTrueChecksum(MailFields f) {
  f.checksum = MailChecksum(f);
  return f;
}

}  // namespace quorvel
