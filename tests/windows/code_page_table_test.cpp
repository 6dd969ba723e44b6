// The portable code page 932 tables (text/shift_jis.h) against Windows' own conversion, as the
// program uses it at the window boundary: every BMP character one way, every one- and two-byte
// sequence the other. The web page and the console program convert with those tables, so this is
// what makes them give the window program's bytes.
#include <gtest/gtest.h>

#include <string>

#include "text/shift_jis.h"
#include "ui/framework/code_page.h"
#include "ui/framework/win32.h"

namespace quorvel {
namespace {

std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

TEST(CodePage932Tables, EncodeEveryCharacterAsTheWindowProgramDoes) {
  int differences = 0;
  int mapped = 0;
  for (char32_t cp = 1; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;  // surrogates are no characters
    const std::string windows = ShiftJisFromWide(std::wstring(1, static_cast<wchar_t>(cp)), Unmappable::kDrop);
    const ShiftJisConversion ours = ShiftJisFromUtf8(Utf8Of(cp));
    if (!windows.empty()) ++mapped;
    if (ours.text != windows || ours.lostCharacters != windows.empty()) {
      if (++differences <= 20) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_GT(mapped, 9000);
}

// Windows reads a sequence strictly (MB_ERR_INVALID_CHARS) or refuses it; the tables read the same
// character, or U+FFFD where Windows refuses.
TEST(CodePage932Tables, DecodeEverySequenceAsWindowsDoes) {
  int differences = 0;
  const auto check = [&](const std::string& bytes) {
    wchar_t wide[4];
    const int units = MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                          static_cast<int>(bytes.size()), wide, 4);
    std::string expected = "\xEF\xBF\xBD";  // U+FFFD
    if (units == 1) expected = Utf8Of(wide[0]);
    if (units > 1 || Utf8FromShiftJis(bytes) != expected) {
      if (++differences <= 20) ADD_FAILURE() << std::hex << static_cast<unsigned>(static_cast<unsigned char>(bytes[0]))
                                             << " " << (bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0u);
    }
  };
  for (int b = 0; b < 256; ++b) {
    if (!IsDBCSLeadByteEx(kShiftJisCodePage, static_cast<BYTE>(b))) {
      check(std::string(1, static_cast<char>(b)));
      continue;
    }
    // Pairs whose second byte may be a trail byte; the others are a lone lead byte and a character.
    for (int t = 0x40; t <= 0xFC; ++t) {
      if (t != 0x7F) check({static_cast<char>(b), static_cast<char>(t)});
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace quorvel
