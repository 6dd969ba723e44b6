// UTF-8 to code page 932 and back: the exact forms only, Windows' choice among duplicates, and what
// becomes of input that is not text. tests/windows/code_page_table_test.cpp holds the tables against
// Windows' own conversion for every character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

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
      {"lead byte before FD, which is no trail byte", Utf8(u8"\uFFFD\uFFFD"), "\x81\xFD"},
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

// UTF-8 read by the table of well-formed byte sequences (Unicode, table 3-7), a bad sequence dropped
// as its longest start that could still have become a character (at least one byte).
struct ReadByTheTable {
  std::vector<char32_t> codePoints;
  bool invalid = false;
};

ReadByTheTable ReadUtf8ByTheTable(std::string_view text) {
  struct Row {
    unsigned char first, last;           // lead bytes
    int length;                          // bytes in all
    unsigned char secondLow, secondHigh;  // the second byte's range; the others are 80-BF
  };
  static constexpr Row kRows[] = {
      {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
      {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
      {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
  };
  ReadByTheTable read;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      read.codePoints.push_back(b);
      ++i;
      continue;
    }
    const Row* row = nullptr;
    for (const Row& r : kRows) row = b >= r.first && b <= r.last ? &r : row;
    int good = 1;  // bytes that fit so far
    while (row != nullptr && good < row->length && i + good < text.size()) {
      const auto c = static_cast<unsigned char>(text[i + good]);
      const bool fits = good == 1 ? c >= row->secondLow && c <= row->secondHigh : c >= 0x80 && c <= 0xBF;
      if (!fits) break;
      ++good;
    }
    if (row == nullptr || good < row->length) {
      read.invalid = true;
      i += static_cast<std::size_t>(good);
      continue;
    }
    char32_t cp = b & (0x7F >> row->length);
    for (int k = 1; k < row->length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    read.codePoints.push_back(cp);
    i += static_cast<std::size_t>(row->length);
  }
  return read;
}

std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  const int length = cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  for (int k = length - 1; k > 0; --k) out.insert(out.begin(), static_cast<char>(0x80 | (cp >> (6 * (length - 1 - k)) & 0x3F)));
  out.insert(out.begin(), static_cast<char>((0xF00 >> length) | cp >> (6 * (length - 1))));
  return out;
}

// Every text of one or two bytes, and texts of three and four whose bytes after the first are the
// edges of the ranges above: the bytes that are not UTF-8 reported and dropped as the table says, the
// characters kept where code page 932 has them (whatever bytes read as them) and reported otherwise.
TEST(ShiftJisFromUtf8, ReadsUtf8AsTheTableOfWellFormedSequences) {
  std::set<char32_t> hasAForm;
  for (int lead = 0; lead < 256; ++lead) {
    for (int trail = -1; trail < 256; ++trail) {
      std::string bytes(1, static_cast<char>(lead));
      if (trail >= 0) bytes.push_back(static_cast<char>(trail));
      const ReadByTheTable read = ReadUtf8ByTheTable(Utf8FromShiftJis(bytes));
      for (char32_t cp : read.codePoints) hasAForm.insert(cp);
    }
  }
  hasAForm.erase(0xFFFD);
  std::vector<std::string> texts;
  for (int a = 0; a < 256; ++a) {
    texts.emplace_back(1, static_cast<char>(a));
    for (int b = 0; b < 256; ++b) texts.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xA3, 0xBF, 0xC0, 0xC2, 0xE3, 0xF0, 0xFF};
  for (int a = 0xC0; a < 256; ++a) {
    for (unsigned char b : edges) {
      for (unsigned char c : edges) {
        texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
        for (unsigned char d : edges) texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)});
      }
    }
  }
  int kept = 0, lost = 0, invalid = 0;
  for (const std::string& text : texts) {
    const ReadByTheTable read = ReadUtf8ByTheTable(text);
    std::string keptUtf8;
    bool anyLost = false;
    for (char32_t cp : read.codePoints) {
      if (hasAForm.count(cp)) {
        keptUtf8 += Utf8Of(cp);
      } else {
        anyLost = true;
      }
    }
    const ShiftJisConversion converted = ShiftJisFromUtf8(text);
    ASSERT_EQ(converted.invalidInput, read.invalid) << ::testing::PrintToString(text);
    ASSERT_EQ(converted.lostCharacters, anyLost) << ::testing::PrintToString(text);
    ASSERT_EQ(Utf8FromShiftJis(converted.text), keptUtf8) << ::testing::PrintToString(text);
    kept += !keptUtf8.empty(), lost += anyLost, invalid += read.invalid;
  }
  EXPECT_GT(kept, 10000);
  EXPECT_GT(lost, 10000);
  EXPECT_GT(invalid, 10000);
}

TEST(Sjis, ThrowsForATestTextWithNoShiftJisForm) {
  EXPECT_EQ(Sjis(u8"メール作成"), "\x83\x81\x81\x5B\x83\x8B\x8D\xEC\x90\xAC");
  EXPECT_THROW(Sjis(u8"\u301C"), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
