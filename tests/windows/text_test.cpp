// The code page 932 boundary and CString: what text from a window turns into, and the whole-
// character search that the report's line ends rely on. Pins Windows' code page 932 tables as
// Wine implements them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/shift_jis_text.h"
#include "ui/framework/code_page.h"
#include "ui/framework/cstring.h"
#include "ui/resources/resource.h"

namespace quorvel {
namespace {

struct ConversionCase {
  const char* name;
  std::wstring wide;
  std::string dropped;   // with Unmappable::kDrop
  std::string replaced;  // with Unmappable::kQuestion
};

TEST(CodePage932, KeepsWhatShiftJisHoldsAndNothingElse) {
  const ConversionCase cases[] = {
      {"ascii", L"00F0 -#>", "00F0 -#>", "00F0 -#>"},
      {"full-width and kana", L"メール作成　０＃", Sjis(u8"メール作成　０＃"), Sjis(u8"メール作成　０＃")},
      {"half-width katakana", L"ｷｬﾝｾﾙ", "\xB7\xAC\xDD\xBE\xD9", "\xB7\xAC\xDD\xBE\xD9"},
      {"trail byte 5C", L"ソ表能", "\x83\x5C\x95\x5C\x94\x5C", "\x83\x5C\x95\x5C\x94\x5C"},
      // U+1F600, a surrogate pair: one character, dropped whole (not two "?").
      {"emoji", L"0\U0001F6000", "00", "0?0"},
      // U+20BB7, an ideograph outside JIS X 0208: no code page 932 form.
      {"rare ideograph", L"A\U00020BB7B", "AB", "A?B"},
      // Best fit would give "E", which the password reader takes for the symbol "Ｅ".
      {"accented latin", L"\u00C9X", "X", "?X"},
      {"lone surrogates", std::wstring(L"1") + wchar_t(0xD800) + L"2" + wchar_t(0xDC00), "12", "1?2?"},
      {"empty", L"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShiftJisFromWide(c.wide, Unmappable::kDrop), c.dropped) << c.name;
    EXPECT_EQ(ShiftJisFromWide(c.wide, Unmappable::kQuestion), c.replaced) << c.name;
  }
}

TEST(CodePage932, ProgramTextsConvertBothWays) {
  for (const std::wstring wide : {L"無効なパスワード。\n誤字脱字がないか確認してください。", L"ﾊﾞｰｼﾞｮﾝ", L"～"}) {
    const std::string bytes = ShiftJisFromWide(wide, Unmappable::kDrop);
    EXPECT_EQ(WideFromShiftJis(bytes), wide);
  }
  // The source's narrow literals are compiled to code page 932, so they meet the conversion.
  EXPECT_EQ(WideFromShiftJis(Sjis(u8"解析結果")), L"解析結果");
}

TEST(CString, ReplaceMatchesWholeCharactersOnly) {
  struct {
    std::string text;
    std::string from;
    std::string to;
    std::string expected;
    int count;
  } cases[] = {
      {"a\nb\n", "\n", "\r\n", "a\r\nb\r\n", 2},
      {"\n\n", "\n", "\r\n", "\r\n\r\n", 2},
      // "ソ" is 83 5C: its trail byte is the byte of "\", which must not match there.
      {Sjis(u8"ソ\\"), "\\", "/", Sjis(u8"ソ/"), 1},
      {Sjis(u8"ソ表"), "\\", "/", Sjis(u8"ソ表"), 0},
      // "ア" is 83 41: a trail byte "A" is no "A".
      {Sjis(u8"アA"), "A", "B", Sjis(u8"アB"), 1},
      {"abc", "", "x", "abc", 0},
  };
  for (const auto& c : cases) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
    EXPECT_EQ(s.Bytes(), c.expected) << c.text;
  }
}

TEST(CString, LoadsStringResourcesAsShiftJis) {
  CString text;
  ASSERT_TRUE(text.LoadString(IDS_ABOUTBOX));
  EXPECT_EQ(text.Bytes(), Sjis(u8"quorvel のﾊﾞｰｼﾞｮﾝ情報(&A)..."));
  EXPECT_FALSE(text.LoadString(4242));
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
}  // namespace quorvel
