#include "cli/json_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "catalogs/catalogs.h"
#include "cli/console_text.h"
#include "cli/verdict_names.h"
#include "codec/mail_report.h"
#include "codec/password_alphabet.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;

std::string Quoted(std::string_view utf8) {
  return Json(std::string(utf8)).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::vector<std::string> QuotedRows(const char* const* rows, int32_t count) {
  std::vector<std::string> quoted;
  for (int32_t row = 0; row < count; ++row) quoted.push_back(Quoted(Utf8FromCore(rows[row])));
  return quoted;
}

// Everything of a record that does not change from line to line, made JSON once.
struct JsonPieces {
  std::vector<std::string> objective = QuotedRows(ObjectiveCatalog, kObjectiveRows);
  std::vector<std::string> species = QuotedRows(SpeciesCatalog, kSpeciesRows);
  std::vector<std::string> item = QuotedRows(ItemCatalog, kItemRows);
  std::vector<std::string> dungeon = QuotedRows(DungeonCatalog, kDungeonRows);
  std::vector<std::string> payment;   // by reward code, 0..15 (the password's 4 bits)
  std::vector<std::string> area;      // by area code, 0..63 (the password's 6 bits)
  std::vector<std::string> alphabet;  // UTF-8 of each alphabet entry, the separator last
  std::string refusal[32];
  std::string note[16];

  JsonPieces() {
    for (int32_t code = 0; code < (1 << field_width::kRewardCode); ++code) {
      payment.push_back(Quoted(Utf8FromCore(PaymentName(code))));
    }
    for (int32_t code = 0; code < (1 << field_width::kRewardArea); ++code) {
      area.push_back(Quoted(Utf8FromCore(RewardAreaName(code))));
    }
    for (int entry = 0; entry < kAlphabetSize; ++entry) {
      const char character[] = {static_cast<char>(PasswordAlphabet[entry].lead),
                                static_cast<char>(PasswordAlphabet[entry].trail)};
      alphabet.push_back(Utf8FromCore(std::string_view(character, 2)));
    }
    for (int r = 0; r < 32; ++r) {
      const char* name = RefusalName(static_cast<Refusal>(r));
      refusal[r] = name != nullptr ? Quoted(name) : "null";
    }
    for (int n = 0; n < 16; ++n) {
      const char* name = NoteName(static_cast<Note>(n));
      note[n] = name != nullptr ? Quoted(name) : "null";
    }
  }
};

const JsonPieces& Pieces() {
  static const JsonPieces pieces;
  return pieces;
}

void AppendNumber(std::string& out, int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

// A catalog row's text, or null for an index that names no row.
void AppendRow(std::string& out, const std::vector<std::string>& rows, int32_t row) {
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) {
    out += rows[static_cast<std::size_t>(row)];
  } else {
    out += "null";
  }
}

void AppendBegin(std::string& out, const JsonOrigin& origin, int status) {
  out += '{';
  if (origin.line != 0) {
    out += "\"line\":";
    AppendNumber(out, static_cast<int64_t>(origin.line));
    out += ',';
  }
  if (origin.hasInput) {
    out += "\"input\":";
    AppendJsonString(out, origin.inputUtf8, origin.inputIsValidUtf8);
    out += ',';
  }
  out += "\"status\":";
  AppendNumber(out, status);
}

// The password's text from its alphabet characters: a 19-character password is 38 bytes of
// Shift-JIS, each character an alphabet entry.
void AppendPassword(std::string& out, std::string_view shiftJis) {
  const JsonPieces& pieces = Pieces();
  out += '"';
  for (std::size_t i = 0; i + 1 < shiftJis.size(); i += 2) {
    const int entry = AlphabetIndex(static_cast<unsigned char>(shiftJis[i]), static_cast<unsigned char>(shiftJis[i + 1]));
    if (entry < 0) {  // not a password of the alphabet's characters: convert it whole
      out.resize(out.size() - 1);
      AppendJsonString(out, Utf8FromCore(shiftJis), true);
      return;
    }
    out += pieces.alphabet[static_cast<std::size_t>(entry)];
  }
  out += '"';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8, bool knownValidUtf8) {
  // Valid UTF-8 without a quote, a backslash or a control character is its own JSON string; the
  // line break of a two-line verdict is the one control character that the records hold, and is
  // written as \n here. Anything else goes through nlohmann-json.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int b = 0x20; b < 256; ++b) plain[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
    return plain;
  }();
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; knownValidUtf8 && i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (kPlain[b]) continue;
    if (b != '\n') {
      knownValidUtf8 = false;
      break;
    }
    out.append(utf8.substr(run, i - run)).append("\\n");
    run = i + 1;
  }
  if (knownValidUtf8) {
    out.append(utf8.substr(run)) += '"';
  } else {
    out.resize(start);
    out += Quoted(utf8);
  }
}

void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields) {
  const JsonPieces& pieces = Pieces();
  AppendBegin(out, origin, static_cast<int>(record.status));
  out += ",\"password\":";
  AppendPassword(out, record.password);
  if (withFields) {
    const MailFields& f = record.fields;
    const std::pair<std::string_view, int32_t> fields[] = {
        {",\"fields\":{\"objective\":", f.objective}, {",\"specialFlag\":", f.specialFlag},
        {",\"client\":", f.client},                  {",\"target\":", f.target},
        {",\"item\":", f.item},                      {",\"rewardCode\":", f.rewardCode},
        {",\"rewardItem\":", f.rewardItem},          {",\"rewardArea\":", f.rewardArea},
        {",\"mailText\":", f.mailText},              {",\"mailId\":", f.mailId},
        {",\"dungeon\":", f.dungeon},                {",\"floor\":", f.floor},
        {",\"checksum\":", f.checksum}};
    // Names and numbers laid out in one buffer and appended at once: 13 names of at most 26 bytes
    // and 13 numbers of at most 11 characters fit in 512 bytes.
    char buffer[512];
    char* at = buffer;
    for (const auto& [name, value] : fields) {
      at = std::copy(name.begin(), name.end(), at);
      at = std::to_chars(at, buffer + sizeof buffer, value).ptr;
    }
    out.append(buffer, static_cast<std::size_t>(at - buffer));
    out += "},\"texts\":{\"objective\":";
    AppendRow(out, pieces.objective, f.objective);
    out += ",\"client\":";
    AppendRow(out, pieces.species, f.client);
    out += ",\"target\":";
    AppendRow(out, pieces.species, f.target);
    out += ",\"item\":";
    AppendRow(out, pieces.item, f.item);
    out += ",\"rewardCode\":";
    AppendRow(out, pieces.payment, f.rewardCode);
    out += ",\"rewardItem\":";
    AppendRow(out, pieces.item, f.rewardItem);
    out += ",\"rewardArea\":";
    AppendRow(out, pieces.area, f.rewardArea);
    out += ",\"dungeon\":";
    AppendRow(out, pieces.dungeon, f.dungeon);
    out += '}';
  }
  out += ",\"verdict\":{\"accepted\":";
  out += record.verdict.Accepted() ? "true" : "false";
  out += ",\"refusal\":";
  out += pieces.refusal[static_cast<int>(record.verdict.refusal) & 31];
  out += ",\"note\":";
  out += pieces.note[static_cast<int>(record.verdict.note) & 15];
  out += ",\"text\":";
  AppendJsonString(out, Utf8FromCore(record.verdictLine), true);
  out += "}}\n";
}

void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8) {
  AppendBegin(out, origin, status);
  out += ",\"error\":";
  AppendJsonString(out, errorUtf8, true);
  out += "}\n";
}

}  // namespace quorvel
