// The lenient scan against a reference written here from its rules, a character at a time and
// without the scan's table: on every text of one or two bytes, and on random texts made of what
// players type (the alphabet in every typed form, separators, look-alikes, lone lead bytes, junk).
// The names given to skipped characters likewise, and the shown form read directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "codec/mail_codec.h"
#include "codec/password_alphabet.h"
#include "codec/password_scan.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel {
namespace {

// The lead bytes that the scan pairs with the byte after them.
bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }

// A text cut into characters: a lead byte and the byte after it, or one byte (a lead byte at the end too).
std::vector<std::string> CharactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = IsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// The double-byte character that a single byte is read as; "" for a byte that reads as itself.
std::string Widened(unsigned char b) {
  static const std::string digits = Sjis(u8"０１２３４５６７８９");
  static const std::string capitals = Sjis(u8"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ");
  static const std::string signs = "!#$%&()*?@+=>";
  static const std::string wideSigns = Sjis(u8"！＃＄％＆（）＊？＠＋＝＞");
  // 0xA0, undefined, reads as the middle dot as 0xA5 does; 0xA1 to 0xDD are the half-width katakana.
  static const std::string kana =
      Sjis(u8"・。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン");
  if (b >= '0' && b <= '9') return digits.substr(2 * (b - '0'), 2);
  if (b >= 'A' && b <= 'Z') return capitals.substr(2 * (b - 'A'), 2);
  if (b >= 0xA0 && b <= 0xDD) return kana.substr(2 * (b - 0xA0), 2);
  const std::size_t sign = signs.find(static_cast<char>(b));
  return sign == std::string::npos ? std::string() : wideSigns.substr(2 * sign, 2);
}

// What a character reads as: its symbol value, or -1 when it is passed over.
int ReferenceSymbol(const std::string& character) {
  std::string wide = character.size() == 2 ? character : Widened(static_cast<unsigned char>(character[0]));
  if (wide.size() != 2) return -1;
  static const std::pair<std::string, std::string> lookAlikes[] = {
      {Sjis(u8"Ｏ"), Sjis(u8"０")}, {Sjis(u8"×"), Sjis(u8"Ｘ")}, {Sjis(u8"二"), Sjis(u8"ニ")}};
  for (const auto& [typed, meant] : lookAlikes) {
    if (wide == typed) {
      wide = meant;
      break;
    }
  }
  const int index = AlphabetIndex(static_cast<unsigned char>(wide[0]), static_cast<unsigned char>(wide[1]));
  return index == kSeparatorIndex ? -1 : index;
}

std::vector<uint8_t> ReferenceSymbols(std::string_view text) {
  std::vector<uint8_t> symbols;
  for (const std::string& c : CharactersOf(text)) {
    if (const int v = ReferenceSymbol(c); v >= 0) symbols.push_back(static_cast<uint8_t>(v));
  }
  return symbols;
}

// The skipped characters named in a text that reads as 16 to 18 symbols: every character passed
// over but the separators, control characters and a lead byte alone at the end; ASCII in full width.
std::vector<std::string> ReferenceSkipped(std::string_view text) {
  const std::size_t count = ReferenceSymbols(text).size();
  if (count < 16 || count > 18) return {};
  static const std::vector<std::string> separators = {Sjis(u8"　"), Sjis(u8"ー"), Sjis(u8"―"),
                                                      Sjis(u8"‐"), Sjis(u8"－"), Sjis(u8"・")};
  std::vector<std::string> named;
  const std::vector<std::string> characters = CharactersOf(text);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& c = characters[i];
    if (ReferenceSymbol(c) >= 0) continue;
    std::string name = c;
    if (c.size() == 2) {
      if (std::find(separators.begin(), separators.end(), c) != separators.end()) continue;
    } else {
      const auto b = static_cast<unsigned char>(c[0]);
      if (b <= 0x20 || b == '-' || b == 0x7F || b == 0xA5 || b == 0xB0) continue;
      if (IsLead(b) && i + 1 == characters.size()) continue;
      if (b >= 0x21 && b <= 0x7E) {  // U+FF01 onwards, in UTF-8
        const unsigned cp = 0xFF01 + (b - 0x21);
        const char8_t utf8[] = {static_cast<char8_t>(0xE0 | cp >> 12), static_cast<char8_t>(0x80 | (cp >> 6 & 0x3F)),
                                static_cast<char8_t>(0x80 | (cp & 0x3F))};
        name = Sjis(std::u8string_view(utf8, 3));
      }
    }
    if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
  }
  return named;
}

void ExpectScansAsTheReference(const std::string& text) {
  const std::vector<uint8_t> expected = ReferenceSymbols(text);
  EXPECT_EQ(ScanEverySymbol(text), expected);
  const ScannedSymbols scanned = ScanPassword(text);
  const std::size_t kept = std::min<std::size_t>(expected.size(), kMaxScannedSymbols);
  ASSERT_EQ(scanned.count, static_cast<int>(kept));
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + kept, scanned.values.begin()));
}

TEST(PasswordScan, EveryTextOfOneOrTwoBytesReadsAsTheReference) {
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    SCOPED_TRACE(first);
    ExpectScansAsTheReference(one);
    for (int second = 0; second < 256; ++second) {
      const std::string two = one + static_cast<char>(second);
      const std::vector<uint8_t> expected = ReferenceSymbols(two);
      ASSERT_EQ(ScanEverySymbol(two), expected) << second;
      const ScannedSymbols scanned = ScanPassword(two);
      ASSERT_EQ(scanned.count, static_cast<int>(expected.size())) << second;
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), scanned.values.begin())) << second;
    }
  }
}

// Texts of a password's length or so, from pieces each a symbol in some typed form or something
// passed over, so that counts near 17 and past 20 are both common.
std::string RandomText(std::mt19937& random) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  static const std::vector<std::string> typed = {
      "0", "7", "A", "Z", "O", "!", ">", "\xB1", "\xDD", "\xA2", Sjis(u8"Ｏ"), Sjis(u8"×"), Sjis(u8"二")};
  static const std::vector<std::string> passedOver = {
      " ", "-", "\t", std::string(1, '\0'), "\x7F", "\xA5", "\xB0", "\xA0", "\xDE", "\x80", "\xF0", "\xFF", "y", "~",
      "\"", "\\", "I", "\x82", "\xE0", Sjis(u8"　"), Sjis(u8"ー"), Sjis(u8"―"), Sjis(u8"・"), Sjis(u8"漢"),
      Sjis(u8"§"), Sjis(u8"唐"), Sjis(u8"ａ")};
  std::string text;
  const std::size_t pieces = 12 + pick(20);
  for (std::size_t i = 0; i < pieces; ++i) {
    switch (pick(4)) {
      case 0: text += passedOver[pick(passedOver.size())]; break;
      case 1: text += typed[pick(typed.size())]; break;
      default: {
        const AlphabetChar c = PasswordAlphabet[pick(kSeparatorIndex)];
        text += static_cast<char>(c.lead);
        text += static_cast<char>(c.trail);
      }
    }
  }
  return text;
}

TEST(PasswordScan, RandomTypedTextsReadAndNameTheirSkippedCharactersAsTheReference) {
  std::mt19937 random(27);
  int named = 0, capped = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random);
    SCOPED_TRACE(Utf8FromShiftJis(text));
    ExpectScansAsTheReference(text);
    // The text cut anywhere, so that it ends in the middle of a character as often as not.
    ExpectScansAsTheReference(text.substr(0, text.size() - 1 - round % 3));
    const std::vector<std::string> expected = ReferenceSkipped(text);
    EXPECT_EQ(SkippedCharacters(text), expected);
    named += !expected.empty();
    capped += ReferenceSymbols(text).size() > kMaxScannedSymbols;
  }
  EXPECT_GT(named, 1000);
  EXPECT_GT(capped, 1000);
}

// The shown form, and texts one step from it, which are left to the scan.
TEST(PasswordScan, ReadsTheShownFormDirectlyAndNothingElse) {
  for (int round = 0; round < 128; ++round) {
    MailSymbols symbols;
    for (int i = 0; i < kSymbolCount; ++i) symbols[i] = static_cast<uint8_t>((round + 7 * i) % 128);
    const std::string shown(RenderPassword(symbols).View());
    MailSymbols read{};
    ASSERT_TRUE(ReadShownForm(shown, read)) << round;
    EXPECT_EQ(read, symbols) << round;

    const std::string space = Sjis(u8"　");
    std::vector<std::string> others = {
        shown.substr(0, shown.size() - 2),                        // a character short
        shown + Sjis(u8"０"),                                      // one over
        shown.substr(0, 10) + "  " + shown.substr(12),            // the separator as two half-width spaces
        shown.substr(0, 8) + space + shown.substr(8, 2) + shown.substr(12),   // first separator a place early
        shown.substr(0, 24) + space + shown.substr(24, 2) + shown.substr(28), // second separator a place early
        shown.substr(0, 10) + Sjis(u8"ー") + shown.substr(12),    // another separator
        shown.substr(0, 26) + Sjis(u8"・") + shown.substr(28),
        Sjis(u8"Ｏ") + shown.substr(2),                            // a look-alike
        shown.substr(0, 2 * (round % 5)) + space + shown.substr(2 * (round % 5) + 2),  // a separator for a symbol
        shown.substr(0, 36) + Sjis(u8"漢"),                        // outside the alphabet, last
    };
    for (std::size_t i = 0; i < others.size(); ++i) EXPECT_FALSE(ReadShownForm(others[i], read)) << round << " " << i;
  }
}

}  // namespace
}  // namespace quorvel
