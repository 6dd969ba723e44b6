#include "cli/json_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalogs/catalogs.h"
#include "cli/console_text.h"
#include "cli/verdict_names.h"
#include "codec/mail_report.h"
#include "codec/password_alphabet.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

// Names are appended with their length known, not measured on every record.
using namespace std::string_view_literals;

using Json = nlohmann::json;

std::string Quoted(std::string_view utf8) {
  return Json(std::string(utf8)).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// A catalog row's JSON string, quotes included, in a slot of fixed size, so that a record copies the
// whole slot in a few moves of known size rather than calling for a copy of the text's own length.
// Every row of the catalogs, refusal and note name fits one (the longest row is under 50 bytes); one
// that did not would be a fault of this program's, said the first time a record is made.
struct QuotedRow {
  static constexpr std::size_t kSlot = 64;
  std::array<char, kSlot> slot{};
  std::size_t size = 0;

  explicit QuotedRow(std::string_view quoted) {
    if (quoted.size() > kSlot) throw std::length_error("a JSON record's text longer than its slot");
    quoted.copy(slot.data(), quoted.size());
    size = quoted.size();
  }
};

std::vector<QuotedRow> QuotedRows(const char* const* rows, int32_t count) {
  std::vector<QuotedRow> quoted;
  for (int32_t row = 0; row < count; ++row) quoted.emplace_back(Quoted(Utf8FromCore(rows[row])));
  return quoted;
}

// Everything of a record that does not change from line to line, made JSON once.
struct JsonPieces {
  std::vector<QuotedRow> objective = QuotedRows(ObjectiveCatalog, kObjectiveRows);
  std::vector<QuotedRow> species = QuotedRows(SpeciesCatalog, kSpeciesRows);
  std::vector<QuotedRow> item = QuotedRows(ItemCatalog, kItemRows);
  std::vector<QuotedRow> dungeon = QuotedRows(DungeonCatalog, kDungeonRows);
  std::vector<QuotedRow> payment;   // by reward code, 0..15 (the password's 4 bits)
  std::vector<QuotedRow> area;      // by area code, 0..63 (the password's 6 bits)
  QuotedRow none{"null"};           // an index that names no row
  // UTF-8 of each alphabet entry, the separator last: at most 4 bytes each, copied as 4.
  struct AlphabetCharacter {
    char bytes[4];
    uint8_t size;
  };
  std::vector<AlphabetCharacter> alphabet;
  // The alphabet entry of a character, by (lead byte - firstLead) * 256 + trail byte; -1 for none.
  unsigned firstLead = 0xFF;
  std::vector<int16_t> alphabetIndex;

  int Entry(unsigned char lead, unsigned char trail) const {
    // A lead byte below the first wraps round to far beyond the table.
    const std::size_t at = (static_cast<std::size_t>(lead) - firstLead) << 8 | trail;
    return at < alphabetIndex.size() ? alphabetIndex[at] : -1;
  }
  // By code; the last codes of both stay far inside.
  std::vector<QuotedRow> refusal;
  std::vector<QuotedRow> note;
  static_assert(static_cast<int>(Refusal::FriendAreaRankTooLow) < 32 && static_cast<int>(Note::SpecialFlag) < 16);

  JsonPieces() {
    for (int32_t code = 0; code < (1 << field_width::kRewardCode); ++code) {
      payment.emplace_back(Quoted(Utf8FromCore(PaymentName(code))));
    }
    for (int32_t code = 0; code < (1 << field_width::kRewardArea); ++code) {
      area.emplace_back(Quoted(Utf8FromCore(RewardAreaName(code))));
    }
    for (int entry = 0; entry < kAlphabetSize; ++entry) {
      const char character[] = {static_cast<char>(PasswordAlphabet[entry].lead),
                                static_cast<char>(PasswordAlphabet[entry].trail)};
      const std::string utf8 = Utf8FromCore(std::string_view(character, 2));
      AlphabetCharacter c{};
      if (utf8.size() > sizeof c.bytes) throw std::length_error("an alphabet character of more than 4 bytes");
      utf8.copy(c.bytes, utf8.size());
      c.size = static_cast<uint8_t>(utf8.size());
      alphabet.push_back(c);

    }
    unsigned lastLead = 0;
    for (const AlphabetChar& c : PasswordAlphabet) {
      firstLead = std::min<unsigned>(firstLead, c.lead);
      lastLead = std::max<unsigned>(lastLead, c.lead);
    }
    alphabetIndex.assign((lastLead - firstLead + 1) << 8, -1);
    for (int entry = 0; entry < kAlphabetSize; ++entry) {
      alphabetIndex[(PasswordAlphabet[entry].lead - firstLead) << 8 | PasswordAlphabet[entry].trail] =
          static_cast<int16_t>(entry);
    }
    for (int r = 0; r < 32; ++r) {
      const char* name = RefusalName(static_cast<Refusal>(r));
      refusal.emplace_back(name != nullptr ? Quoted(name) : "null");
    }
    for (int n = 0; n < 16; ++n) {
      const char* name = NoteName(static_cast<Note>(n));
      note.emplace_back(name != nullptr ? Quoted(name) : "null");
    }
  }
};

const JsonPieces& Pieces() {
  static const JsonPieces pieces;
  return pieces;
}

// Bytes that stand for themselves in a JSON string (of valid UTF-8).
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int b = 0x20; b < 256; ++b) plain[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
  return plain;
}();

// True when every byte stands for itself in a JSON string (of valid UTF-8): no quote, backslash or
// control byte. A block of bytes at a time, by the usual tests for a zero byte and a byte below a
// bound in a word: the records' texts are long runs of such bytes. The last bytes are looked at in
// one more block that ends with the text, overlapping the one before it, rather than byte by byte.
bool IsPlainJson(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor has the instructions for it, as every x86-64 has.
  if (size >= 16) {
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    const auto special = [&](std::size_t at) {
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
      const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(w, lastControl), w);
      const __m128i escaped = _mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, backslash));
      return _mm_movemask_epi8(_mm_or_si128(control, escaped)) != 0;
    };
    for (std::size_t i = 0; i + 16 <= size; i += 16) {
      if (special(i)) return false;
    }
    return size % 16 == 0 || !special(size - 16);
  }
#endif
  if (size >= 8) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighs = 0x8080808080808080u;
    const auto hasZero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    const auto special = [&](std::size_t at) {
      uint64_t w;
      std::memcpy(&w, data + at, 8);
      const uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
      return (control | hasZero(w ^ (kOnes * '"')) | hasZero(w ^ (kOnes * '\\'))) != 0;
    };
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      if (special(i)) return false;
    }
    return size % 8 == 0 || !special(size - 8);
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (!kPlainByte[static_cast<unsigned char>(data[i])]) return false;
  }
  return true;
}

// A catalog row's text, or null for an index that names no row.
const QuotedRow& Row(const JsonPieces& pieces, const std::vector<QuotedRow>& rows, int32_t row) {
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) return rows[static_cast<std::size_t>(row)];
  return pieces.none;
}

// The digits of 0..999, with their count in the last byte.
constexpr std::array<std::array<char, 4>, 1000> kSmallNumbers = [] {
  std::array<std::array<char, 4>, 1000> numbers{};
  for (int n = 0; n < 1000; ++n) {
    std::array<char, 4>& digits = numbers[static_cast<std::size_t>(n)];
    const int count = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    for (int i = count - 1, rest = n; i >= 0; --i, rest /= 10) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    digits[3] = static_cast<char>(count);
  }
  return numbers;
}();

// The same numbers with three digits each, zeros before: the last three of a larger one.
constexpr std::array<std::array<char, 4>, 1000> kThreeDigits = [] {
  std::array<std::array<char, 4>, 1000> numbers{};
  for (int n = 0; n < 1000; ++n) {
    std::array<char, 4>& digits = numbers[static_cast<std::size_t>(n)];
    for (int i = 2, rest = n; i >= 0; --i, rest /= 10) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
  }
  return numbers;
}();

// A record's short pieces are laid out in a buffer on the stack, then appended to the record at once:
// a few dozen short appends cost more than their bytes. Each piece is put at a cursor, a pointer
// that the caller keeps in a variable of its own and each Put returns moved on: a pointer kept in the
// buffer's object would be reloaded after every byte stored, since a store of a char may change any
// object. The puts check no room: every piece is of bounded size (a name, a number, a catalog row's
// slot, an alphabet character, or a text of the input's own only where it is at most
// kLongestLaidOut bytes), and the buffer holds the most that a record's pieces take (kRecordRoom).
constexpr std::size_t kLongestLaidOut = 256;  // a file's name, an input, an error laid out; longer ones go past
constexpr std::size_t kLaidOutText = kLongestLaidOut + 2 + 32;  // quoted, and its name and comma with it
constexpr std::size_t kNumberRoom = 20 + 32;  // the longest number, and its name
constexpr std::size_t kRecordRoom =
    1 + 3 * kLaidOutText + kNumberRoom                       // {, file, input, error, line
    + kNumberRoom + 32 + 4 * kPasswordBytes + 2              // status, password
    + 13 * kNumberRoom + 8 * (QuotedRow::kSlot + 32)         // fields, texts
    + 64 + 2 * (QuotedRow::kSlot + 16);                      // the verdict's beginning

class CRecordPieces {
 public:
  char* Start() { return m_buffer; }
  // What is laid out up to at, appended to out; the cursor back at the buffer's start.
  char* AppendTo(std::string& out, const char* at) {
    out.append(m_buffer, static_cast<std::size_t>(at - m_buffer));
    return m_buffer;
  }

 private:
  char m_buffer[kRecordRoom];
};

char* Put(char* at, char c) {
  *at = c;
  return at + 1;
}
char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}
// A name of the record's, its length known here, so that the copy is a few moves.
template <std::size_t N>
char* PutName(char* at, const char (&name)[N]) {
  std::memcpy(at, name, N - 1);
  return at + N - 1;
}
char* Put(char* at, const QuotedRow& row) {
  std::memcpy(at, row.slot.data(), QuotedRow::kSlot);
  return at + row.size;
}
// The digits of 0..999 at the cursor, copied as 4 bytes.
char* SmallNumber(char* at, int32_t value) {
  std::memcpy(at, kSmallNumbers[static_cast<std::size_t>(value)].data(), 4);
  return at + kSmallNumbers[static_cast<std::size_t>(value)][3];
}
// Below a million (an ID, a line's number): the thousands and then the last three digits.
char* LargerNumber(char* at, int32_t value) {
  if (value >= 0 && value < 1000000) {
    at = SmallNumber(at, value / 1000);
    std::memcpy(at, kThreeDigits[static_cast<std::size_t>(value % 1000)].data(), 4);
    return at + 3;
  }
  return std::to_chars(at, at + 11, value).ptr;
}
// Most fields are below a thousand: their digits come from the table, the rest's apart.
char* Number(char* at, int32_t value) {
  return value >= 0 && value < 1000 ? SmallNumber(at, value) : LargerNumber(at, value);
}
char* Number(char* at, uint64_t value) {
  if (value < 1000000) return Number(at, static_cast<int32_t>(value));
  return std::to_chars(at, at + 20, value).ptr;
}

// A JSON string of the text (AppendJsonString): laid out at the cursor where it is plain and short,
// else written to out after what is laid out, the cursor then back at the buffer's start. Short, not
// merely fitting: the room the pieces after it count on is what kRecordRoom reckons.
char* PutString(std::string& out, CRecordPieces& pieces, char* at, std::string_view utf8, bool knownValidUtf8) {
  if (knownValidUtf8 && utf8.size() <= kLongestLaidOut && IsPlainJson(utf8)) {
    return Put(Put(Put(at, '"'), utf8), '"');
  }
  at = pieces.AppendTo(out, at);
  AppendJsonString(out, utf8, knownValidUtf8);
  return at;
}

// The record's beginning, up to its status.
char* PutBegin(std::string& out, CRecordPieces& pieces, char* at, const JsonOrigin& origin, int status) {
  at = Put(at, '{');
  if (!origin.file.empty()) {
    at = PutName(at, "\"file\":");
    at = Put(PutString(out, pieces, at, origin.file, origin.fileIsValidUtf8), ',');
  }
  if (origin.line != 0) {
    at = PutName(at, "\"line\":");
    at = Put(Number(at, static_cast<uint64_t>(origin.line)), ',');
  }
  if (origin.hasInput) {
    at = PutName(at, "\"input\":");
    // A password as shown is double-byte characters only, none of which needs escaping.
    if (origin.inputIsPassword && origin.inputUtf8.size() <= kLongestLaidOut) {
      at = Put(Put(Put(at, '"'), origin.inputUtf8), '"');
    } else {
      at = PutString(out, pieces, at, origin.inputUtf8, origin.inputIsValidUtf8);
    }
    at = Put(at, ',');
  }
  at = PutName(at, "\"status\":");
  return Number(at, status);
}

// The password's text from its alphabet characters: a 19-character password is 38 bytes of
// Shift-JIS, each character an alphabet entry. Null, with nothing laid out, for a text of other
// characters.
char* PutPassword(char* at, const JsonPieces& pieces, std::string_view shiftJis) {
  std::size_t entries[kPasswordBytes / 2];
  if (shiftJis.size() != kPasswordBytes) return nullptr;
  for (std::size_t i = 0; i < kPasswordBytes / 2; ++i) {
    const int entry = pieces.Entry(static_cast<unsigned char>(shiftJis[2 * i]), static_cast<unsigned char>(shiftJis[2 * i + 1]));
    if (entry < 0) return nullptr;
    entries[i] = static_cast<std::size_t>(entry);
  }
  at = Put(at, '"');
  // At most 4 bytes each, copied as 4 in one move.
  for (std::size_t entry : entries) {
    std::memcpy(at, pieces.alphabet[entry].bytes, 4);
    at += pieces.alphabet[entry].size;
  }
  return Put(at, '"');
}

// The verdict up to its text: {"accepted":…,"refusal":…,"note":…,"text":
char* PutVerdictBegin(char* at, const JsonPieces& pieces, const MissionVerdict& verdict) {
  at = PutName(at, "{\"accepted\":");
  at = verdict.Accepted() ? PutName(at, "true") : PutName(at, "false");
  at = PutName(at, ",\"refusal\":");
  at = Put(at, pieces.refusal[static_cast<std::size_t>(verdict.refusal) & 31]);
  at = PutName(at, ",\"note\":");
  at = Put(at, pieces.note[static_cast<std::size_t>(verdict.note) & 15]);
  return PutName(at, ",\"text\":");
}

// A JSON string of the verdict's text in words, quotes included, and the verdict's closing brace:
// written in place, escaped afterwards only if it holds what needs it, which the program's own texts
// never do.
void AppendVerdictTextAndEnd(std::string& out, const MissionVerdict& verdict, const MailFields& judged, bool analysed) {
  const std::size_t start = out.size();
  out += '"';
  AppendVerdictTextUtf8(out, verdict, judged, analysed);
  const std::string_view text = std::string_view(out).substr(start + 1);
  if (IsPlainJson(text)) {
    out += "\"}"sv;
    return;
  }
  const std::string raw(text);
  out.resize(start);
  AppendJsonString(out, raw, false);
  out += '}';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8, bool knownValidUtf8) {
  // Valid UTF-8 without a quote, a backslash or a control character is its own JSON string; the
  // line break of a two-line verdict is the one control character that the records hold, and is
  // written as \n here. Anything else goes through nlohmann-json.
  constexpr const std::array<bool, 256>& kPlain = kPlainByte;
  if (knownValidUtf8 && IsPlainJson(utf8)) {
    out += '"';
    out.append(utf8) += '"';
    return;
  }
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

void AppendPasswordUtf8(std::string& out, std::string_view shiftJis) {
  CRecordPieces pieces;
  char* const at = PutPassword(pieces.Start(), Pieces(), shiftJis);
  if (at == nullptr) {
    out += Utf8FromCore(shiftJis);
    return;
  }
  // Without the quotes that a JSON string has.
  out.append(pieces.Start() + 1, at - 1);
}

void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields) {
  const JsonPieces& pieces = Pieces();
  // Up to the verdict's text, every piece is one of a known few, a number or a plain text.
  CRecordPieces buffer;
  char* at = PutBegin(out, buffer, buffer.Start(), origin, static_cast<int>(record.status));
  at = PutName(at, ",\"password\":");
  // A password typed as shown is its own text: quoted as it came, with nothing to escape.
  if (origin.inputIsPassword && origin.inputUtf8.size() + 2 <= 4 * kPasswordBytes) {
    at = Put(Put(Put(at, '"'), origin.inputUtf8), '"');
  } else if (char* const past = PutPassword(at, pieces, record.password); past != nullptr) {
    at = past;
  } else {
    at = buffer.AppendTo(out, at);
    AppendJsonString(out, Utf8FromCore(record.password), true);
  }
  if (withFields) {
    const MailFields& f = record.fields;
    at = Number(PutName(at, ",\"fields\":{\"objective\":"), f.objective);
    at = Number(PutName(at, ",\"specialFlag\":"), f.specialFlag);
    at = Number(PutName(at, ",\"client\":"), f.client);
    at = Number(PutName(at, ",\"target\":"), f.target);
    at = Number(PutName(at, ",\"item\":"), f.item);
    at = Number(PutName(at, ",\"rewardCode\":"), f.rewardCode);
    at = Number(PutName(at, ",\"rewardItem\":"), f.rewardItem);
    at = Number(PutName(at, ",\"rewardArea\":"), f.rewardArea);
    at = Number(PutName(at, ",\"mailText\":"), f.mailText);
    at = Number(PutName(at, ",\"mailId\":"), f.mailId);
    at = Number(PutName(at, ",\"dungeon\":"), f.dungeon);
    at = Number(PutName(at, ",\"floor\":"), f.floor);
    at = Number(PutName(at, ",\"checksum\":"), f.checksum);
    at = Put(PutName(at, "},\"texts\":{\"objective\":"), Row(pieces, pieces.objective, f.objective));
    at = Put(PutName(at, ",\"client\":"), Row(pieces, pieces.species, f.client));
    at = Put(PutName(at, ",\"target\":"), Row(pieces, pieces.species, f.target));
    at = Put(PutName(at, ",\"item\":"), Row(pieces, pieces.item, f.item));
    at = Put(PutName(at, ",\"rewardCode\":"), Row(pieces, pieces.payment, f.rewardCode));
    at = Put(PutName(at, ",\"rewardItem\":"), Row(pieces, pieces.item, f.rewardItem));
    at = Put(PutName(at, ",\"rewardArea\":"), Row(pieces, pieces.area, f.rewardArea));
    at = Put(PutName(at, ",\"dungeon\":"), Row(pieces, pieces.dungeon, f.dungeon));
    at = Put(at, '}');
  }
  at = PutVerdictBegin(PutName(at, ",\"verdict\":"), pieces, record.verdict);
  buffer.AppendTo(out, at);
  AppendVerdictTextAndEnd(out, record.verdict, record.judged, record.analysed);
  out += "}\n"sv;
}

void AppendJsonVerdict(std::string& out, const MissionVerdict& verdict, const MailFields& judged, bool analysed) {
  CRecordPieces buffer;
  buffer.AppendTo(out, PutVerdictBegin(buffer.Start(), Pieces(), verdict));
  AppendVerdictTextAndEnd(out, verdict, judged, analysed);
}

void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8,
                       FailureCode code) {
  CRecordPieces buffer;
  char* at = PutBegin(out, buffer, buffer.Start(), origin, status);
  at = PutString(out, buffer, PutName(at, ",\"error\":"), errorUtf8, true);
  buffer.AppendTo(out, at);
  out += ",\"errorCode\":\""sv;
  out += FailureCodeName(code);
  out += "\"}\n"sv;
}

}  // namespace quorvel
