// UTF-8 to code page 932 and back: the exact forms only, Windows' choice among duplicates, and what
// becomes of input that is not text. tests/windows/code_page_table_test.cpp holds the tables against
// Windows' own conversion for every character.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/shift_jis_text.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::string shiftJis;
  bool lost = false;
  bool invalid = false;
};

TEST(ShiftJisFromUtf8, GivesExactFormsAndReportsWhatItDrops) {
  const Case cases[] = {
      {"ascii", "00F0 -#>\\~", "00F0 -#>\\~"},
      // The 5C trail bytes are the classic trap: they must stay the second byte of a character.
      {"trail byte 5C", Utf8(u8"ソ表能"), "\x83\x5C\x95\x5C\x94\x5C"},
      {"full-width tilde", Utf8(u8"～"), "\x81\x60"},
      {"half-width katakana", Utf8(u8"ｷｬﾝｾﾙ"), "\xB7\xAC\xDD\xBE\xD9"},
      // Look-alikes that code page 932 shows only as a best fit: dropped.
      {"wave dash", Utf8(u8"A\u301CB"), "AB", true},
      {"minus sign", Utf8(u8"1\u22122"), "12", true},
      {"accented latin", Utf8(u8"\u00C9X"), "X", true},
      {"yen sign", Utf8(u8"\u00A5"), "", true},
      {"beyond the BMP", Utf8(u8"0\U0001F6000"), "00", true},
      // Held twice: the form that Windows writes.
      {"NEC row 13 over IBM", Utf8(u8"\u2160"), "\x87\x54"},
      {"JIS X 0208 over NEC row 13", Utf8(u8"\u2252\u2235"), "\x81\xE0\x81\xE6"},
      {"IBM over NEC-selected IBM", Utf8(u8"\u2170\uFFE4"), "\xFA\x40\xFA\x55"},
      {"not sign", Utf8(u8"\uFFE2"), "\x81\xCA"},
      {"user-defined area", Utf8(u8"\uE000\uE757"), "\xF0\x40\xF9\xFC"},
      {"private use beyond it", Utf8(u8"\uF8F0"), "", true},
      // Not UTF-8: the bad bytes go, the rest stays.
      {"lone continuation byte", "A\x80" "B", "AB", false, true},
      {"overlong slash", "A\xC0\xAF" "B", "AB", false, true},
      {"surrogate", "A\xED\xA0\x80" "B", "AB", false, true},
      {"cut short", "A\xE3\x81", "A", false, true},
      {"past U+10FFFF", "A\xF4\x90\x80\x80", "A", false, true},
      {"both", "\xFF\xC3\x89\xE3\x81\x82", "\x82\xA0", true, true},  // FF, É, あ
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    const ShiftJisConversion converted = ShiftJisFromUtf8(c.utf8);
    EXPECT_EQ(converted.text, c.shiftJis) << c.name;
    EXPECT_EQ(converted.lostCharacters, c.lost) << c.name;
    EXPECT_EQ(converted.invalidInput, c.invalid) << c.name;
  }
}

TEST(Utf8FromShiftJis, ReadsCharactersAndReplacesWhatFormsNone) {
  const Case cases[] = {
      {"text", Utf8(u8"ソ表能～ｷｬﾝｾﾙ\\~"), "\x83\x5C\x95\x5C\x94\x5C\x81\x60\xB7\xAC\xDD\xBE\xD9\\~"},
      {"both copies of one character", Utf8(u8"\u2170\u2170\u2252\u2252"), "\xFA\x40\xEE\xEF\x81\xE0\x87\x90"},
      // A trail byte that forms no character is taken with its lead byte: one replacement.
      {"unassigned pair", Utf8(u8"\uFFFDA"), "\x85\x40" "A"},
      // A byte that cannot be a trail byte is not taken: it is read on its own.
      {"lead byte before DEL", Utf8(u8"\uFFFD\x7F"), "\x81\x7F"},
      {"lead byte before ASCII", Utf8(u8"\uFFFD1"), "\x81" "1"},
      {"lead byte at the end", Utf8(u8"1\uFFFD"), "1\x81"},
      // 80 is a control character of its own; A0 and FD-FF are no character.
      {"single bytes 80, A0, FD-FF", Utf8(u8"\u0080\uFFFD\uFFFD\uFFFD\uFFFD"), "\x80\xA0\xFD\xFE\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromShiftJis(c.shiftJis), c.utf8) << c.name;
}

// Every character read from one or two bytes converts back to bytes that read as it again.
TEST(ShiftJis, EveryCharacterConvertsBackToItself) {
  int characters = 0;
  for (int lead = 0; lead < 256; ++lead) {
    for (int trail = -1; trail < 256; ++trail) {
      std::string bytes(1, static_cast<char>(lead));
      if (trail >= 0) bytes.push_back(static_cast<char>(trail));
      const std::string utf8 = Utf8FromShiftJis(bytes);
      if (utf8.find(Utf8(u8"\uFFFD")) != std::string::npos) continue;
      const ShiftJisConversion back = ShiftJisFromUtf8(utf8);
      ASSERT_FALSE(back.lostCharacters || back.invalidInput) << lead << " " << trail;
      ASSERT_EQ(Utf8FromShiftJis(back.text), utf8) << lead << " " << trail;
      if (trail == -1 || back.text.size() == 2) ++characters;
    }
  }
  // The characters of code page 932 (double-byte ones counted with each of their copies) and the
  // single bytes; pairs of two single-byte characters are not counted.
  EXPECT_GT(characters, 9000);
}

TEST(Sjis, ThrowsForATestTextWithNoShiftJisForm) {
  EXPECT_EQ(Sjis(u8"メール作成"), "\x83\x81\x81\x5B\x83\x8B\x8D\xEC\x90\xAC");
  EXPECT_THROW(Sjis(u8"\u301C"), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
