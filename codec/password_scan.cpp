// Each byte of the text gives one candidate character: ASCII digits, capitals and signs become their
// full-width forms, half-width katakana their full-width forms, a lead byte and its trail byte stay
// one double-byte character, and any other byte stays a single byte, which no alphabet entry is. One
// look-alike substitution may then apply, and the candidate counts when the alphabet holds it.
//
// The rules are written out below as the characters they produce, and the compiler works them out
// into tables, so that the scan itself does one look-up per character.
//
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "codec/password_scan.h"

#include "codec/password_alphabet.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// A double-byte character as one number, lead byte first. 0 stands for "no double-byte candidate".
using DoubleByte = uint16_t;
constexpr DoubleByte kNoCandidate = 0;

constexpr DoubleByte PairAt(const char* text, int index) {
  return static_cast<DoubleByte>(static_cast<unsigned char>(text[2 * index]) << 8 |
                                 static_cast<unsigned char>(text[2 * index + 1]));
}

constexpr DoubleByte CharOf(const char (&character)[3]) { return PairAt(character, 0); }

// Half-width katakana 0xA0..0xDD as full-width characters. 0xA0, which Shift-JIS leaves undefined,
// reads as the middle dot; the rest is the standard JIS X 0201 to JIS X 0208 correspondence.
constexpr unsigned char kFirstKana = 0xA0;
constexpr unsigned char kLastKana = 0xDD;
constexpr char kFullWidthKana[] =
    u8"・。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    u8"ヤユヨラリルレロワン";
static_assert(sizeof(kFullWidthKana) == 2 * (kLastKana - kFirstKana + 1) + 1);

// The ASCII signs that the alphabet holds in full width, pairwise.
constexpr char kAsciiSigns[] = "!#$%&()*?@+=>";
constexpr char kFullWidthSigns[] = u8"！＃＄％＆（）＊？＠＋＝＞";
static_assert(sizeof(kFullWidthSigns) == 2 * (sizeof(kAsciiSigns) - 1) + 1);

// The candidate of a byte that is not a lead byte.
constexpr DoubleByte SingleByteCandidate(unsigned char b) {
  if (b >= '0' && b <= '9') return static_cast<DoubleByte>(CharOf(u8"０") + (b - '0'));
  if (b >= 'A' && b <= 'Z') return static_cast<DoubleByte>(CharOf(u8"Ａ") + (b - 'A'));
  if (b >= kFirstKana && b <= kLastKana) return PairAt(kFullWidthKana, b - kFirstKana);
  for (int i = 0; kAsciiSigns[i] != '\0'; ++i) {
    if (b == static_cast<unsigned char>(kAsciiSigns[i])) return PairAt(kFullWidthSigns, i);
  }
  // Lower-case letters, the space and other ASCII, 0x80, the voiced-sound marks 0xDE and 0xDF, and
  // 0xF0..0xFF stay single bytes, which the alphabet never holds.
  return kNoCandidate;
}

// Characters that are typed for alphabet characters they look like. At most one applies; since an
// ASCII O first becomes "Ｏ", it reads as "０" too.
constexpr DoubleByte Substitute(DoubleByte c) {
  if (c == CharOf(u8"Ｏ")) return CharOf(u8"０");
  if (c == CharOf(u8"×")) return CharOf(u8"Ｘ");
  if (c == CharOf(u8"二")) return CharOf(u8"ニ");
  return c;
}

// What a candidate reads as: its symbol value, or kPassedOver (outside the alphabet, or the separator).
constexpr int8_t kPassedOver = -1;
constexpr int8_t kLeadByte = -2;  // in the single-byte table: the byte begins a double-byte character

// Used only while the tables below are built, at compile time.
constexpr int8_t SymbolOf(DoubleByte candidate) {
  for (int v = 0; v < kSeparatorIndex; ++v) {
    if (candidate == PairAt(kPasswordAlphabetText, v)) return static_cast<int8_t>(v);
  }
  return kPassedOver;
}

// Every alphabet character has the lead byte 81, 82 or 83, so a character with any other lead byte
// can become a symbol only by a substitution (二 to ニ).
constexpr unsigned char kFirstAlphabetLead = 0x81;
constexpr unsigned char kLastAlphabetLead = 0x83;

// The rules above, worked out for every byte and for every character with an alphabet lead byte,
// so that the scan does one look-up per character.
struct ScanTable {
  int8_t singleByte[256];
  int8_t alphabetLead[kLastAlphabetLead - kFirstAlphabetLead + 1][256];
};

constexpr ScanTable MakeScanTable() {
  ScanTable table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    table.singleByte[b] = IsShiftJisLeadByte(byte) ? kLeadByte : SymbolOf(Substitute(SingleByteCandidate(byte)));
  }
  for (int lead = kFirstAlphabetLead; lead <= kLastAlphabetLead; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      table.alphabetLead[lead - kFirstAlphabetLead][trail] =
          SymbolOf(Substitute(static_cast<DoubleByte>(lead << 8 | trail)));
    }
  }
  return table;
}

constexpr ScanTable kScanTable = MakeScanTable();

// Outside the alphabet's lead bytes only one character reads as a symbol: the kanji 二, as ニ.
constexpr DoubleByte kKanjiTwo = CharOf(u8"二");
static_assert(kKanjiTwo >> 8 < kFirstAlphabetLead || kKanjiTwo >> 8 > kLastAlphabetLead);
constexpr int8_t kSymbolOfKanjiTwo = SymbolOf(Substitute(kKanjiTwo));

int8_t DoubleByteSymbol(unsigned char lead, unsigned char trail) {
  if (lead >= kFirstAlphabetLead && lead <= kLastAlphabetLead) {
    return kScanTable.alphabetLead[lead - kFirstAlphabetLead][trail];
  }
  return static_cast<DoubleByte>(lead << 8 | trail) == kKanjiTwo ? kSymbolOfKanjiTwo : kPassedOver;
}

}  // namespace

ScannedSymbols ScanPassword(std::string_view shiftJisText) {
  // The list and its count are locals until the end: stores into the result while reading the
  // text's bytes would make the compiler reload both at every step.
  std::array<uint8_t, kMaxScannedSymbols> values{};
  int count = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  const auto* const end = p + shiftJisText.size();
  while (p < end) {
    const unsigned char b = *p++;
    int8_t symbol = kScanTable.singleByte[b];
    if (symbol == kLeadByte) {
      if (p == end) break;  // a lead byte without its trail byte: passed over
      symbol = DoubleByteSymbol(b, *p++);
    }
    if (symbol == kPassedOver) continue;
    values[count++] = static_cast<uint8_t>(symbol);
    // Once the list is full every later symbol would be passed over, so the scan may stop here.
    if (count == kMaxScannedSymbols) break;
  }
  return {values, count};
}

}  // namespace quorvel
