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
// whole slot in a few moves of known size rather than calling for a copy of the text's own length;
// a text longer than the slot is kept apart and copied as it is.
struct QuotedRow {
  static constexpr std::size_t kSlot = 64;
  std::array<char, kSlot> slot{};
  std::size_t size = 0;
  std::string longer;  // the text where it is longer than the slot, else empty

  explicit QuotedRow(std::string quoted) {
    if (quoted.size() > kSlot) {
      longer = std::move(quoted);
    } else {
      quoted.copy(slot.data(), quoted.size());
      size = quoted.size();
    }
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
  std::string refusal[32];
  std::string note[16];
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

// Bytes that stand for themselves in a JSON string (of valid UTF-8).
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int b = 0x20; b < 256; ++b) plain[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
  return plain;
}();

// True when every byte stands for itself in a JSON string (of valid UTF-8): no quote, backslash or
// control byte. Eight bytes at a time, by the usual tests for a zero byte and a byte below a bound
// in a word: the records' texts are long runs of such bytes.
bool IsPlainJson(std::string_view text) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighs = 0x8080808080808080u;
  const auto hasZero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor has the instructions for it, as every x86-64 has.
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(w, lastControl), w);
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, backslash));
    if (_mm_movemask_epi8(_mm_or_si128(control, special)) != 0) return false;
  }
#endif
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    const uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
    if ((control | hasZero(w ^ (kOnes * '"')) | hasZero(w ^ (kOnes * '\\'))) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (!kPlainByte[static_cast<unsigned char>(text[i])]) return false;
  }
  return true;
}

// A catalog row's text, or null for an index that names no row.
const QuotedRow& Row(const std::vector<QuotedRow>& rows, int32_t row) {
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) return rows[static_cast<std::size_t>(row)];
  return Pieces().none;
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

// Short pieces laid out in a buffer on the stack, then appended to the record at once. The pieces
// of a record between its input and its verdict's text take at most about 2,500 bytes (13 numbers,
// 8 catalog texts of at most 30 bytes of Shift-JIS each, quoted); more than the buffer holds would be
// a fault of this program, not of its input: a text of the input's own (its line, its
// file's name) is laid out here only when it is short.
class CRecordPieces {
 public:
  void Put(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(m_end - m_at)) throw std::length_error("a JSON record's pieces");
    std::memcpy(m_at, text.data(), text.size());
    m_at += text.size();
  }
  void Put(char c) { Put(std::string_view(&c, 1)); }
  // A name of the record's, its length known here, so that the copy is a few moves.
  template <std::size_t N>
  void PutName(const char (&name)[N]) {
    if (static_cast<std::size_t>(m_end - m_at) < N - 1) throw std::length_error("a JSON record's pieces");
    std::memcpy(m_at, name, N - 1);
    m_at += N - 1;
  }
  void Put(const QuotedRow& row) {
    if (!row.longer.empty()) return Put(row.longer);
    if (static_cast<std::size_t>(m_end - m_at) < QuotedRow::kSlot) throw std::length_error("a JSON record's pieces");
    std::memcpy(m_at, row.slot.data(), QuotedRow::kSlot);
    m_at += row.size;
  }
  // size bytes of the 4 at bytes, copied as 4 in one move.
  void PutShort(const char (&bytes)[4], std::size_t size) {
    if (m_end - m_at < 4) throw std::length_error("a JSON record's pieces");
    std::memcpy(m_at, bytes, 4);
    m_at += size;
  }
  void Number(int32_t value) {
    if (m_end - m_at < 11) throw std::length_error("a JSON record's pieces");
    // Most fields are below a thousand: their digits come from a table, copied as 4 bytes.
    if (value >= 0 && value < static_cast<int32_t>(kSmallNumbers.size())) {
      std::memcpy(m_at, kSmallNumbers[static_cast<std::size_t>(value)].data(), 4);
      m_at += kSmallNumbers[static_cast<std::size_t>(value)][3];
      return;
    }
    m_at = std::to_chars(m_at, m_end, value).ptr;
  }
  void Number(uint64_t value) {
    if (m_end - m_at < 20) throw std::length_error("a JSON record's pieces");
    m_at = std::to_chars(m_at, m_end, value).ptr;
  }
  // A JSON string of the text (AppendJsonString): laid out here where it is plain and short, else
  // written to out after what is here. Short, not merely fitting: the pieces that follow it count on
  // the room a record's fixed pieces take, which a long input or file name laid out here would use up.
  void PutString(std::string& out, std::string_view utf8, bool knownValidUtf8) {
    if (knownValidUtf8 && utf8.size() <= kLongestLaidOut && IsPlainJson(utf8)) {
      Put('"');
      Put(utf8);
      Put('"');
      return;
    }
    AppendTo(out);
    Clear();
    AppendJsonString(out, utf8, knownValidUtf8);
  }
  void AppendTo(std::string& out) const { out.append(m_buffer, static_cast<std::size_t>(m_at - m_buffer)); }
  void Clear() { m_at = m_buffer; }

 private:
  // A record lays out at most three texts (its file, its input, its error), each of at most this.
  static constexpr std::size_t kLongestLaidOut = 256;
  char m_buffer[4096];
  char* m_at = m_buffer;
  char* const m_end = m_buffer + sizeof m_buffer;
};

// The record's beginning, up to its status, laid out in piece; a text that needs escaping, or that
// is too long for piece, is written to out after what piece holds.
void AppendBegin(std::string& out, CRecordPieces& piece, const JsonOrigin& origin, int status) {
  piece.Put('{');
  if (!origin.file.empty()) {
    piece.PutName("\"file\":");
    piece.PutString(out, origin.file, origin.fileIsValidUtf8);
    piece.Put(',');
  }
  if (origin.line != 0) {
    piece.PutName("\"line\":");
    piece.Number(static_cast<uint64_t>(origin.line));
    piece.Put(',');
  }
  if (origin.hasInput) {
    piece.PutName("\"input\":");
    // A password as shown is double-byte characters only, none of which needs escaping.
    if (origin.inputIsPassword) {
      piece.Put('"');
      piece.Put(origin.inputUtf8);
      piece.Put('"');
    } else {
      piece.PutString(out, origin.inputUtf8, origin.inputIsValidUtf8);
    }
    piece.Put(',');
  }
  piece.PutName("\"status\":");
  piece.Number(status);
}

// The password's text from its alphabet characters: a 19-character password is 38 bytes of
// Shift-JIS, each character an alphabet entry. False, with nothing written, for a text of other
// characters.
bool AppendPassword(CRecordPieces& piece, const JsonPieces& pieces, std::string_view shiftJis) {
  std::size_t entries[kPasswordBytes / 2];
  if (shiftJis.size() != kPasswordBytes) return false;
  for (std::size_t i = 0; i < kPasswordBytes / 2; ++i) {
    const int entry = pieces.Entry(static_cast<unsigned char>(shiftJis[2 * i]), static_cast<unsigned char>(shiftJis[2 * i + 1]));
    if (entry < 0) return false;
    entries[i] = static_cast<std::size_t>(entry);
  }
  piece.Put('"');
  for (std::size_t entry : entries) piece.PutShort(pieces.alphabet[entry].bytes, pieces.alphabet[entry].size);
  piece.Put('"');
  return true;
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
  CRecordPieces piece;
  if (!AppendPassword(piece, Pieces(), shiftJis)) {
    out += Utf8FromCore(shiftJis);
    return;
  }
  // Without the quotes that a JSON string has.
  const std::size_t start = out.size();
  piece.AppendTo(out);
  out.erase(start, 1);
  out.pop_back();
}


namespace {

// A JSON string of the verdict's text in words, quotes included: written in place, escaped
// afterwards only if it holds what needs it.
void AppendJsonVerdictText(std::string& out, const MissionVerdict& verdict, const MailFields& judged, bool analysed) {
  // The text goes straight into the record, and is escaped there only if it needs it, which the
  // program's own texts never do.
  const std::size_t start = out.size();
  out += '"';
  AppendVerdictTextUtf8(out, verdict, judged, analysed);
  const std::string_view text = std::string_view(out).substr(start + 1);
  if (IsPlainJson(text)) {
    out += '"';
    return;
  }
  const std::string raw(text);
  out.resize(start);
  AppendJsonString(out, raw, false);
}

}  // namespace

void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields) {
  const JsonPieces& pieces = Pieces();
  // Up to the verdict's text, every piece is one of a known few, a number or a plain text: laid out
  // on the stack and appended at once, since a few dozen short appends cost more than their bytes.
  CRecordPieces piece;
  AppendBegin(out, piece, origin, static_cast<int>(record.status));
  piece.Put(",\"password\":"sv);
  // A password typed as shown is its own text: quoted as it came, with nothing to escape.
  if (origin.inputIsPassword && origin.inputUtf8.size() + 2 <= 4 * kPasswordBytes) {
    piece.Put('"');
    piece.Put(origin.inputUtf8);
    piece.Put('"');
  } else if (!AppendPassword(piece, pieces, record.password)) {
    piece.AppendTo(out);
    AppendJsonString(out, Utf8FromCore(record.password), true);
    piece.Clear();
  }
  if (withFields) {
    const MailFields& f = record.fields;
    const auto field = [&piece](const auto& name, int32_t value) {
      piece.PutName(name);
      piece.Number(value);
    };
    field(",\"fields\":{\"objective\":", f.objective);
    field(",\"specialFlag\":", f.specialFlag);
    field(",\"client\":", f.client);
    field(",\"target\":", f.target);
    field(",\"item\":", f.item);
    field(",\"rewardCode\":", f.rewardCode);
    field(",\"rewardItem\":", f.rewardItem);
    field(",\"rewardArea\":", f.rewardArea);
    field(",\"mailText\":", f.mailText);
    field(",\"mailId\":", f.mailId);
    field(",\"dungeon\":", f.dungeon);
    field(",\"floor\":", f.floor);
    field(",\"checksum\":", f.checksum);
    const auto text = [&piece](const auto& name, const QuotedRow& row) {
      piece.PutName(name);
      piece.Put(row);
    };
    text("},\"texts\":{\"objective\":", Row(pieces.objective, f.objective));
    text(",\"client\":", Row(pieces.species, f.client));
    text(",\"target\":", Row(pieces.species, f.target));
    text(",\"item\":", Row(pieces.item, f.item));
    text(",\"rewardCode\":", Row(pieces.payment, f.rewardCode));
    text(",\"rewardItem\":", Row(pieces.item, f.rewardItem));
    text(",\"rewardArea\":", Row(pieces.area, f.rewardArea));
    text(",\"dungeon\":", Row(pieces.dungeon, f.dungeon));
    piece.Put('}');
  }
  piece.Put(",\"verdict\":"sv);
  piece.AppendTo(out);
  AppendJsonVerdict(out, record.verdict, record.judged, record.analysed);
  out += "}\n"sv;
}

void AppendJsonVerdict(std::string& out, const MissionVerdict& verdict, const MailFields& judged, bool analysed) {
  const JsonPieces& pieces = Pieces();
  out += "{\"accepted\":"sv;
  out += verdict.Accepted() ? "true"sv : "false"sv;
  out += ",\"refusal\":"sv;
  out += pieces.refusal[static_cast<int>(verdict.refusal) & 31];
  out += ",\"note\":"sv;
  out += pieces.note[static_cast<int>(verdict.note) & 15];
  out += ",\"text\":"sv;
  AppendJsonVerdictText(out, verdict, judged, analysed);
  out += '}';
}

void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8,
                       FailureCode code) {
  CRecordPieces piece;
  AppendBegin(out, piece, origin, status);
  piece.PutName(",\"error\":");
  piece.PutString(out, errorUtf8, true);
  piece.AppendTo(out);
  out += ",\"errorCode\":\""sv;
  out += FailureCodeName(code);
  out += "\"}\n"sv;
}

}  // namespace quorvel
