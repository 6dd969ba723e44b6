// Each byte of the text gives one candidate character: ASCII digits, capitals and signs become their
// full-width forms, half-width katakana their full-width forms, a lead byte and its trail byte stay
// one double-byte character, and any other byte stays a single byte, which no alphabet entry is. One
// look-alike substitution may then apply, and the candidate counts when the alphabet holds it.
//
// The rules are written out below as the characters they produce, and are worked out once into one
// table indexed by a character's two bytes, so that the scan itself does one look-up per character
// and appends without a branch.
//
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "codec/password_scan.h"

#include <algorithm>

#include "codec/password_alphabet.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// A double-byte character as one number, lead byte first; a single byte as itself, which no
// double-byte character is.
using DoubleByte = uint16_t;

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
  return b;
}

// Characters that are typed for alphabet characters they look like. At most one applies; since an
// ASCII O first becomes "Ｏ", it reads as "０" too.
struct LookAlike {
  DoubleByte typed;
  DoubleByte meant;
};
constexpr LookAlike kLookAlikes[] = {
    {CharOf(u8"Ｏ"), CharOf(u8"０")},
    {CharOf(u8"×"), CharOf(u8"Ｘ")},
    {CharOf(u8"二"), CharOf(u8"ニ")},
};

constexpr DoubleByte Substitute(DoubleByte c) {
  for (const LookAlike& l : kLookAlikes) {
    if (c == l.typed) return l.meant;
  }
  return c;
}

// What a candidate reads as: its symbol value (0..127), or kPassedOver (outside the alphabet, or the
// separator), the bit above a symbol's seven.
constexpr uint8_t kPassedOver = 1 << 7;

// Used only while the table below is built.
constexpr uint8_t SymbolOf(DoubleByte candidate) {
  for (int v = 0; v < kSeparatorIndex; ++v) {
    if (candidate == PairAt(kPasswordAlphabetText, v)) return static_cast<uint8_t>(v);
  }
  return kPassedOver;
}

// The rules above, worked out for every pair of bytes: entry (next << 8 | b) is what the character
// that starts with byte b reads as, next being the byte after it (0 at the end of the text). A byte
// that is no lead byte reads the same whatever follows it; a lead byte and its trail byte are one
// character. So the scan does one look-up per character, whatever kind it is. The byte after comes
// first in the index so that the two bytes, read as one little-endian number, are the index.
//
// It is filled when the program starts rather than by the compiler: as data in the executable its
// 64 KiB would be most of what the web page weighs (the module is inlined into the page), while
// filling it takes well under a millisecond.
using PairTable = std::array<uint8_t, 256 * 256>;
struct ScanTable {
  PairTable symbol;
  std::array<uint8_t, 256> length;  // bytes of the character that starts with b: 1, or 2 for a lead byte
  // By the same index, the symbol of an alphabet character exactly as the alphabet writes it, and
  // kPassedOver for every other pair of bytes: what the shown form is read by.
  PairTable exact;
};

ScanTable gScanTable;
bool gScanTableFilled = false;

// The table's index of a double-byte character: its trail byte, then its lead byte.
constexpr unsigned IndexOf(DoubleByte c) { return static_cast<unsigned>((c & 0xFF) << 8 | c >> 8); }

void FillScanTable() {
  ScanTable& t = gScanTable;
  // What a character that starts with byte b reads as, where b is no lead byte; a lead byte's
  // entries are double-byte characters, passed over unless set below.
  decltype(t.length) single;
  for (std::size_t b = 0; b < t.length.size(); ++b) {
    const auto byte = static_cast<unsigned char>(b);
    t.length[b] = IsShiftJisLeadByte(byte) ? 2 : 1;
    single[b] = IsShiftJisLeadByte(byte) ? kPassedOver : SymbolOf(Substitute(SingleByteCandidate(byte)));
  }
  for (std::size_t index = 0; index < t.symbol.size(); ++index) t.symbol[index] = single[index & 0xFF];
  // Double-byte characters read as the alphabet entry they are, or as the one they look like. Every
  // other one (the separator among them) is passed over, as the fill left it.
  for (int v = 0; v < kSeparatorIndex; ++v) t.symbol[IndexOf(PairAt(kPasswordAlphabetText, v))] = static_cast<uint8_t>(v);
  t.exact.fill(kPassedOver);
  for (int v = 0; v < kSeparatorIndex; ++v) t.exact[IndexOf(PairAt(kPasswordAlphabetText, v))] = static_cast<uint8_t>(v);
  for (const LookAlike& l : kLookAlikes) t.symbol[IndexOf(l.typed)] = SymbolOf(l.meant);
  gScanTableFilled = true;
}

// Filled at start-up, before any thread of the program's own exists. A scan that runs earlier still,
// from another file's start-up code, fills it first itself.
[[maybe_unused]] const bool gScanTableFilledAtStart = (FillScanTable(), true);

}  // namespace

ScannedSymbols ScanPassword(std::string_view shiftJisText) {
  // Every candidate is stored at the end of the list and counted only when it is a symbol, so that
  // the loop has no branch on what the character is: a store that does not count is overwritten.
  if (!gScanTableFilled) [[unlikely]] FillScanTable();
  ScannedSymbols scanned;
  std::size_t count = 0;
  const auto take = [&scanned, &count](unsigned pair) {
    const uint8_t symbol = gScanTable.symbol[pair];
    scanned.values[count] = symbol;
    count += symbol < kPassedOver;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  const auto* const end = p + shiftJisText.size();
  if (p != end) {
    // While a byte follows, the pair of bytes indexes the table; the last byte alone pairs with 0,
    // so a lead byte at the very end is passed over and nothing past the text is read.
    const auto* const last = end - 1;
    // The list grows by at most one symbol a byte, so over the next (20 - count) bytes every store
    // falls inside it and the inner loop need not look at the count. Once the list is full, every
    // later symbol would be passed over, so the scan stops.
    while (p < last && count < kMaxScannedSymbols) {
      const auto* const stop =
          p + std::min<std::ptrdiff_t>(last - p, static_cast<std::ptrdiff_t>(kMaxScannedSymbols - count));
      while (p < stop) {
        const unsigned b = p[0];
        take(static_cast<unsigned>(p[1]) << 8 | b);
        p += gScanTable.length[b];
      }
    }
    if (p == last && count < kMaxScannedSymbols) take(*p);
  }
  scanned.count = static_cast<int>(count);
  return scanned;
}

namespace {

// The table's index of the character that starts at byte i of a text of size bytes. As ScanPassword
// reads, the last byte pairs with 0, so that a lead byte at the very end is passed over.
unsigned IndexAt(const unsigned char* text, std::size_t size, std::size_t i) {
  const unsigned next = i + 1 < size ? text[i + 1] : 0;
  return next << 8 | text[i];
}

}  // namespace

std::vector<uint8_t> ScanEverySymbol(std::string_view shiftJisText) {
  if (!gScanTableFilled) [[unlikely]] FillScanTable();
  std::vector<uint8_t> symbols;
  const auto* text = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  const std::size_t size = shiftJisText.size();
  for (std::size_t i = 0; i < size; i += gScanTable.length[text[i]]) {
    const uint8_t symbol = gScanTable.symbol[IndexAt(text, size, i)];
    if (symbol < kPassedOver) symbols.push_back(symbol);
  }
  return symbols;
}

namespace {

// What players put between the groups, or around a password, which the reading passes over
// without a word.
bool IsSeparatorLike(DoubleByte c) {
  constexpr DoubleByte kSeparators[] = {CharOf(u8"　"), CharOf(u8"ー"), CharOf(u8"―"), CharOf(u8"‐"),
                                        CharOf(u8"－"), CharOf(u8"・")};
  return std::find(std::begin(kSeparators), std::end(kSeparators), c) != std::end(kSeparators);
}

bool IsSeparatorLike(unsigned char b) {
  return b <= 0x20 || b == '-' || b == 0x7F || b == 0xA5 /* ･ */ || b == 0xB0 /* ｰ */;
}

// The full-width forms of ASCII's signs, letters and digits (0x21 to 0x7E), as the alphabet shows
// characters: a table of their own rather than the general converter, whose tables this one use
// would bring into every program that reads a password.
constexpr char kFullWidthAscii[] = u8"！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［＼］＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～";
static_assert(sizeof kFullWidthAscii - 1 == 2 * (0x7E - 0x21 + 1), "each one a double-byte character");

// An ASCII sign, letter or digit in its full-width form; any other single byte as it is.
std::string Shown(unsigned char b) {
  if (b < 0x21 || b > 0x7E) return std::string(1, static_cast<char>(b));
  return std::string(kFullWidthAscii + 2 * (b - 0x21), 2);
}

// How a character passed over is named: itself, an ASCII one in full width, or nothing for a
// separator and for a lead byte left alone at the end of the text.
std::string SkippedAs(std::string_view character, int length) {
  const auto byte = [&character](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  if (character.size() != static_cast<std::size_t>(length)) return {};
  if (length == 2) return IsSeparatorLike(static_cast<DoubleByte>(byte(0) << 8 | byte(1))) ? std::string() : std::string(character);
  return IsSeparatorLike(byte(0)) ? std::string() : Shown(byte(0));
}

}  // namespace

std::vector<std::string> SkippedCharacters(std::string_view shiftJisText) {
  std::vector<std::string> skipped;
  const int symbols = ScanPassword(shiftJisText).count;
  if (symbols < kSymbolCount - 1 || symbols > kSymbolCount + 1) return skipped;  // no password meant here
  const auto* text = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  const std::size_t size = shiftJisText.size();
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = std::min<std::size_t>(gScanTable.length[text[i]], size - i);
    if (gScanTable.symbol[IndexAt(text, size, i)] == kPassedOver) {
      const std::string shown = SkippedAs(shiftJisText.substr(i, length), gScanTable.length[text[i]]);
      if (!shown.empty() && std::find(skipped.begin(), skipped.end(), shown) == skipped.end()) skipped.push_back(shown);
    }
    i += length;
  }
  return skipped;
}

std::string SkippedCharactersNote(std::string_view shiftJisText) {
  const std::vector<std::string> skipped = SkippedCharacters(shiftJisText);
  if (skipped.empty()) return {};
  std::string note;
  for (const std::string& c : skipped) {
    if (!note.empty()) note += u8"、";
    note += c;
  }
  return note + u8"は使えない文字なので読み飛ばしました";
}

bool ReadShownForm(std::string_view shiftJisText, MailSymbols& symbols) {
  if (shiftJisText.size() != 2 * (kSymbolCount + 2)) return false;
  if (!gScanTableFilled) [[unlikely]] FillScanTable();
  const auto* p = reinterpret_cast<const unsigned char*>(shiftJisText.data());
  if (p[10] != 0x81 || p[11] != 0x40 || p[26] != 0x81 || p[27] != 0x40) return false;
  // The symbols' characters, past the separators after the 5th and the 12th; any other pair of
  // bytes reads as kPassedOver.
  for (int i = 0; i < kSymbolCount; ++i) {
    const unsigned char* c = p + 2 * (i + (i >= 5) + (i >= 12));
    symbols[i] = gScanTable.exact[static_cast<unsigned>(c[1]) << 8 | c[0]];
  }
  return std::none_of(symbols.begin(), symbols.end(), [](uint8_t v) { return v == kPassedOver; });
}

}  // namespace quorvel
