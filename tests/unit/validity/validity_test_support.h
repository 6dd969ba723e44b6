// Shared by the verdict tests: a mission that passes every check, judged as an analysed password, and
// the shape that the two-line status control needs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis_char.h"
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

// The lines of a status text, split at "\n".
inline std::vector<std::string> StatusLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// How far a verdict line's second line is drawn in: under the text after "判定：○" and its space.
inline constexpr int kVerdictSecondLineIndent = 10;

// At most two lines, each of whole Shift-JIS characters and at most 36 full-width columns (a
// double-byte character is one column, a single byte half of one) as drawn, the second one
// secondLineIndent half columns in; none empty.
inline ::testing::AssertionResult FitsTheStatusControl(const std::string& text, int secondLineIndent = 0) {
  const std::vector<std::string> lines = StatusLines(text);
  if (lines.size() > 2) return ::testing::AssertionFailure() << lines.size() << " lines: " << text;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty()) return ::testing::AssertionFailure() << "an empty line: " << text;
    std::size_t halfColumns = n == 1 ? static_cast<std::size_t>(secondLineIndent) : 0;
    for (std::size_t i = 0; i < line.size();) {
      // As the control draws the text: by code page 932's lead bytes.
      const bool lead = IsCodePage932LeadByte(static_cast<unsigned char>(line[i]));
      if (lead && i + 1 >= line.size()) {
        return ::testing::AssertionFailure() << "a character cut at a line end: " << text;
      }
      i += lead ? 2 : 1;
      halfColumns += lead ? 2 : 1;
    }
    if (halfColumns > 72) return ::testing::AssertionFailure() << halfColumns << " half columns: " << line;
  }
  return ::testing::AssertionSuccess();
}

// Broken, if at all, where Japanese breaks: after a full stop, a comma, a closing bracket or a
// particle that ends a phrase, after the mark and its prefix, or before an opening bracket; and never
// cut short.
inline ::testing::AssertionResult BreaksNaturally(const std::string& text) {
  const std::vector<std::string> lines = StatusLines(text);
  if (text.find(Sjis(u8"…")) != std::string::npos) return ::testing::AssertionFailure() << "cut short: " << text;
  if (lines.size() < 2) return ::testing::AssertionSuccess();
  const auto endsWith = [](std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
  };
  for (const std::string& end : {Sjis(u8"。"), Sjis(u8"、"), Sjis(u8"」"), Sjis(u8"）"), Sjis(u8"は"), Sjis(u8"と"), Sjis(u8"・"), Sjis(u8"："), Sjis(u8"判定：○"), Sjis(u8"判定：×")}) {
    if (endsWith(lines[0], end)) return ::testing::AssertionSuccess();
  }
  for (const std::string& start : {Sjis(u8"「"), Sjis(u8"（")}) {
    if (lines[1].rfind(start, 0) == 0) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "broken inside a phrase: " << text;
}

}  // namespace quorvel
