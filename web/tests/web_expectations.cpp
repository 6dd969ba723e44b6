// Answers the browser tests with what the native core makes of their forms and passwords, one line
// for each line read. Texts travel as hexadecimal UTF-8 ("-" for an empty one), so that any
// character, a line break included, crosses the pipe unharmed.
//
//   create OBJECTIVE CLIENT TARGET ITEM REWARD-TYPE REWARD-ITEM REWARD-AREA DUNGEON HIDDEN FLOOR MAIL-TEXT MAIL-ID
//     -> PASSWORD VERDICT          (the three numbers as typed, in hexadecimal UTF-8)
//   analyse TEXT
//     -> report REPORT VERDICT | invalid
//   skipped TEXT
//     -> NOTE                      (the note that names the characters the reading passes over, or "-")
//   unlock TEXT
//     -> unlocked CONFIRMATION | locked     (with hidden mode off; a text that lost characters on its
//                                           way to Shift-JIS is no candidate)
//   lists
//     -> one line for each of the form's eight lists: START ROW ROW ...
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"
#include "form/typed_number.h"
#include "hidden/unlock.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"
#include "tests/support/typed_numbers.h"

using namespace quorvel;

namespace {

std::string FromHex(const std::string& hex) {
  if (hex == "-") return {};
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::string ToHex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex.push_back(digits[b >> 4]);
    hex.push_back(digits[b & 15]);
  }
  return hex;
}

// A typed number as the window's edits hand it over, in Shift-JIS with "?" for each character that
// has no Shift-JIS form.
std::string TypedInWindow(const std::string& hex) {
  const std::string utf8 = FromHex(hex);
  std::string shiftJis;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 1;  // one UTF-8 character: its lead byte and the continuation bytes after it
    while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
    const ShiftJisConversion character = ShiftJisFromUtf8(std::string_view(utf8).substr(at, length));
    shiftJis += character.lostCharacters || character.invalidInput ? "?" : character.text;
    at += length;
  }
  return shiftJis;
}

std::string Create(std::istringstream& in) {
  MailFormState form;
  std::string floor, mailText, mailId;
  in >> form.m_nObjective >> form.m_nClient >> form.m_nTarget >> form.m_nItem >> form.m_nRewardType >>
      form.m_nRewardItem >> form.m_nRewardArea >> form.m_nDungeon >> form.m_bHiddenMode >> floor >> mailText >> mailId;
  form = WithTypedNumbers(form, test::TypedNumbers(TypedInWindow(floor), TypedInWindow(mailText), TypedInWindow(mailId)));
  const MailFields fields = MailFieldsFromForm(form);
  return ToHex(Utf8FromShiftJis(RenderPassword(EncodeMail(fields)))) + " " +
         ToHex(Utf8FromShiftJis(CreatedMissionLine(fields)));
}

std::string Analyse(std::istringstream& in) {
  std::string text;
  in >> text;
  const std::optional<DecodedMail> decoded = DecodeMail(ShiftJisFromUtf8(FromHex(text)).text);
  if (!decoded) return "invalid";
  const MailFields& f = decoded->fields;
  return "report " + ToHex(Utf8FromShiftJis(FormatMailReport(f, decoded->echoLine, CatalogRowTexts(f)))) + " " +
         ToHex(Utf8FromShiftJis(AnalysedMissionLine(f, decoded->symbols)));
}

std::string Skipped(std::istringstream& in) {
  std::string text;
  in >> text;
  return ToHex(Utf8FromShiftJis(SkippedCharactersNote(ShiftJisFromUtf8(FromHex(text)).text)));
}

std::string Unlock(std::istringstream& in) {
  std::string text;
  in >> text;
  const ShiftJisConversion typed = ShiftJisFromUtf8(FromHex(text));
  UnlockConfirmation confirmation;
  if (typed.lostCharacters || typed.invalidInput || !IsUnlockPhrase(typed.text, UnlockDigest)) return "locked";
  return "unlocked " + ToHex(Utf8FromShiftJis(confirmation.Reveal()));
}

template <int32_t kRows>
std::string List(const char* const (&rows)[kRows], int32_t start) {
  std::string line = std::to_string(start);
  for (const char* row : rows) line += " " + ToHex(Utf8FromShiftJis(row));
  return line;
}

// In the form's order, with the form's start selections.
std::string Lists() {
  const MailFormState start;
  return List(ObjectiveCatalog, start.m_nObjective) + "\n" + List(SpeciesCatalog, start.m_nClient) + "\n" +
         List(SpeciesCatalog, start.m_nTarget) + "\n" + List(ItemCatalog, start.m_nItem) + "\n" +
         List(RewardTypeCatalog, start.m_nRewardType) + "\n" + List(ItemCatalog, start.m_nRewardItem) + "\n" +
         List(RewardAreaCatalog, start.m_nRewardArea) + "\n" + List(DungeonCatalog, start.m_nDungeon);
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "create") std::cout << Create(in) << '\n';
    else if (command == "analyse") std::cout << Analyse(in) << '\n';
    else if (command == "skipped") std::cout << Skipped(in) << '\n';
    else if (command == "unlock") std::cout << Unlock(in) << '\n';
    else if (command == "lists") std::cout << Lists() << '\n';
    else {
      std::cerr << "web_expectations: unknown command '" << command << "'\n";
      return 64;
    }
  }
  return 0;
}
