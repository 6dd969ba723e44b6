// Each byte of the text gives one candidate character: ASCII digits, capitals and signs become their
// full-width forms, half-width katakana their full-width forms, a lead byte and its trail byte stay
// one double-byte character, and any other byte stays a single byte, which no alphabet entry is. One
// look-alike substitution may then apply, and the candidate counts when the alphabet holds it.
//
// The single-byte rules are folded into a table at compile time, so the loop does one look-up per
// byte; the rules themselves stay written out below as the characters they produce.
#include "codec/password_scan.h"

#include "codec/password_alphabet.h"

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

constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }

// Half-width katakana 0xA0..0xDD as full-width characters. 0xA0, which Shift-JIS leaves undefined,
// reads as the middle dot; the rest is the standard JIS X 0201 to JIS X 0208 correspondence.
constexpr unsigned char kFirstKana = 0xA0;
constexpr unsigned char kLastKana = 0xDD;
constexpr char kFullWidthKana[] =
    "・。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    "ヤユヨラリルレロワン";
static_assert(sizeof(kFullWidthKana) == 2 * (kLastKana - kFirstKana + 1) + 1);

// The ASCII signs that the alphabet holds in full width, pairwise.
constexpr char kAsciiSigns[] = "!#$%&()*?@+=>";
constexpr char kFullWidthSigns[] = "！＃＄％＆（）＊？＠＋＝＞";
static_assert(sizeof(kFullWidthSigns) == 2 * (sizeof(kAsciiSigns) - 1) + 1);

// The candidate of a byte that is not a lead byte.
constexpr DoubleByte SingleByteCandidate(unsigned char b) {
  if (b >= '0' && b <= '9') return static_cast<DoubleByte>(CharOf("０") + (b - '0'));
  if (b >= 'A' && b <= 'Z') return static_cast<DoubleByte>(CharOf("Ａ") + (b - 'A'));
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
  if (c == CharOf("Ｏ")) return CharOf("０");
  if (c == CharOf("×")) return CharOf("Ｘ");
  if (c == CharOf("二")) return CharOf("ニ");
  return c;
}

struct SingleByteTable {
  DoubleByte candidate[256];
};

constexpr SingleByteTable MakeSingleByteTable() {
  SingleByteTable table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    table.candidate[b] = IsLeadByte(byte) ? kNoCandidate : Substitute(SingleByteCandidate(byte));
  }
  return table;
}

constexpr SingleByteTable kSingleByte = MakeSingleByteTable();

}  // namespace

ScannedSymbols ScanPassword(std::string_view shiftJisText) {
  ScannedSymbols scanned;
  const auto* p = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  const auto* const end = p + shiftJisText.size();
  // Once the list is full every later symbol would be passed over, so the scan may stop there.
  while (p < end && scanned.count < kMaxScannedSymbols) {
    const unsigned char b = *p++;
    DoubleByte candidate;
    if (IsLeadByte(b)) {
      if (p == end) break;  // a lead byte without its trail byte: passed over
      candidate = Substitute(static_cast<DoubleByte>(b << 8 | *p++));
    } else {
      candidate = kSingleByte.candidate[b];
      if (candidate == kNoCandidate) continue;
    }
    const int index = AlphabetIndex(static_cast<unsigned char>(candidate >> 8), static_cast<unsigned char>(candidate));
    // Characters outside the alphabet and the separator are passed over.
    if (index >= 0 && index != kSeparatorIndex) scanned.values[scanned.count++] = static_cast<uint8_t>(index);
  }
  return scanned;
}

}  // namespace quorvel
