// Prints the texts that the core's code holds, one a line: a label, the text in UTF-8, and its
// Shift-JIS bytes in hexadecimal. The test texts_unchanged compares the output with
// tests/unit/text/code_texts.txt, the dump of the bytes that the program has always held: the
// converted u8 literals must keep them exactly.
//
// The scan's tables are printed by what each symbol is read from; the verdict lines by one mission
// for every reason and note, from missions drawn with a fixed seed.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_alphabet.h"
#include "codec/password_scan.h"
#include "hidden/unlock.h"
#include "text/shift_jis.h"
#include "text/shift_jis_char.h"
#include "validity/mission_verdict.h"
#include "validity/status_layout.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

void Print(const std::string& label, std::string_view shiftJis) {
  std::string utf8 = Utf8FromShiftJis(shiftJis);
  for (char& c : utf8) {
    if (c == '\n' || c == kWordBreak) c = '|';
  }
  std::printf("%s\t%s\t%s\n", label.c_str(), utf8.c_str(), Hex(shiftJis).c_str());
}

void PrintScan() {
  std::map<int, std::vector<std::string>> readAs;  // symbol value, the inputs that read as it
  std::string leads;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const ScannedSymbols single = ScanPassword(one);
    if (single.count == 1) readAs[single.values[0]].push_back(Hex(one));
    // A lead byte takes the "1" after it as its trail byte.
    const ScannedSymbols withDigit = ScanPassword(one + "1");
    if (withDigit.count != single.count + 1) {
      leads += Hex(one) + " ";
      for (int t = 0; t < 256; ++t) {
        const std::string pair = one + static_cast<char>(t);
        const ScannedSymbols s = ScanPassword(pair);
        if (s.count == 1) readAs[s.values[0]].push_back(Hex(pair));
      }
    }
  }
  std::printf("scan lead bytes\t%s\n", leads.c_str());
  for (const auto& [value, inputs] : readAs) {
    std::string list;
    for (const std::string& input : inputs) list += input + " ";
    std::printf("scan %d\t%s\n", value, list.c_str());
  }
}

uint32_t g_seed = 12345;
int32_t Random(int32_t low, int32_t high) {
  g_seed = g_seed * 1103515245u + 12345u;
  return low + static_cast<int32_t>((g_seed >> 8) % static_cast<uint32_t>(high - low + 1));
}

MailFields RandomMission() {
  MailFields f;
  f.objective = Random(0, 7);
  f.specialFlag = Random(0, 15);
  f.client = Random(0, 430);
  f.target = Random(0, 1) ? f.client : Random(0, 430);
  f.item = Random(0, 255);
  f.rewardCode = Random(0, 15);
  f.rewardItem = Random(0, 255);
  f.rewardArea = Random(0, 63);
  f.mailText = Random(-2, 300);
  f.mailId = Random(-2, 70000);
  f.dungeon = Random(0, 127);
  f.floor = Random(-2, 200);
  f.checksum = MailChecksum(f);
  return f;
}

void PrintVerdicts() {
  std::map<std::string, std::string> first;  // verdict kind, its line
  for (int i = 0; i < 20000; ++i) {
    const MailFields f = RandomMission();
    const MissionVerdict created = JudgeCreatedMission(f);
    first.emplace("created " + std::to_string(static_cast<int>(created.refusal)) + " " +
                      std::to_string(static_cast<int>(created.note)) + " " + std::to_string(created.unfitNumbers),
                  CreatedMissionLine(f));
    if (auto decoded = DecodeMail(RenderPassword(EncodeMail(f)))) {
      const MissionVerdict analysed = JudgeMission(decoded->fields, &decoded->symbols);
      first.emplace("analysed " + std::to_string(static_cast<int>(analysed.refusal)) + " " +
                        std::to_string(static_cast<int>(analysed.note)),
                    AnalysedMissionLine(decoded->fields, decoded->symbols));
      first.emplace("report", FormatMailReport(decoded->fields, decoded->echoLine, CatalogRowTexts(decoded->fields)));
    }
  }
  for (const auto& [kind, line] : first) Print(kind, line);
  Print("forced layout", LayOutStatusByForce(std::string(40, 'A'), " ", std::string(200, 'B')));
}

}  // namespace
}  // namespace quorvel

int main() {
  using namespace quorvel;
  for (int i = 0; i < kPaymentCodes; ++i) Print("payment " + std::to_string(i), PaymentNames[i]);
  for (const int code : {0, 10, 14, 35, 36, 64}) Print("area " + std::to_string(code), RewardAreaName(code));
  Print("alphabet", std::string_view(kPasswordAlphabetText, sizeof kPasswordAlphabetText - 1));
  PrintScan();
  UnlockConfirmation confirmation;
  Print("unlock", confirmation.Reveal());
  PrintVerdicts();
  return 0;
}
