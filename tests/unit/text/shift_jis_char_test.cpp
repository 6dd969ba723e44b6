// The two lead-byte rules and character lengths.
#include <gtest/gtest.h>

#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

TEST(ShiftJisChar, TheTwoRulesDifferOnlyForF0ToFC) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const bool program = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
    EXPECT_EQ(IsShiftJisLeadByte(byte), program) << b;
    EXPECT_EQ(IsCodePage932LeadByte(byte), program || (b >= 0xF0 && b <= 0xFC)) << b;
  }
}

TEST(ShiftJisChar, ALeadByteTakesTheNextByteUnlessItIsLast) {
  constexpr std::string_view text = "\x83\x5C" "A\xF0\x40\x81";
  EXPECT_EQ(ShiftJisCharLength(text, 0), 2u);
  EXPECT_EQ(ShiftJisCharLength(text, 1), 1u);  // a trail byte read on its own is one byte
  EXPECT_EQ(ShiftJisCharLength(text, 2), 1u);
  EXPECT_EQ(ShiftJisCharLength(text, 3), 1u);     // F0: a single byte to the program
  EXPECT_EQ(CodePage932CharLength(text, 3), 2u);  // and a lead byte to the code page
  EXPECT_EQ(ShiftJisCharLength(text, 5), 1u);     // a lead byte at the very end stands alone
  EXPECT_EQ(CodePage932CharLength(text, 5), 1u);
  constexpr std::string_view endsInADoubleByte = "A\x82\x4F";  // its trail byte is the text's last
  EXPECT_EQ(ShiftJisCharLength(endsInADoubleByte, 1), 2u);
  EXPECT_EQ(CodePage932CharLength(endsInADoubleByte, 1), 2u);
}

}  // namespace
}  // namespace quorvel
