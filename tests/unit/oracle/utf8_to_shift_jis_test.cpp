// UTF-8 into Shift-JIS at every edge of well-formed UTF-8, against Python's decoders: ill-formed
// input passed over by its maximal subparts, characters without a code page 932 form left out, and
// each said. The page and the console program read every typed text this way, so a bound off by
// one here would let a stray byte in or take a character out before the core ever sees the text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/shift_jis.h"

namespace quorvel {
namespace {

struct Utf8Case {
  const char* name;
  std::string_view utf8;
  std::string_view shiftJis;
  bool lost;
  bool invalid;
};

const Utf8Case kCases[] = {
#include "tests/unit/oracle/utf8_cases.inc"
};

TEST(Utf8ToShiftJis, EveryEdgeOfWellFormedUtf8AsPythonReadsIt) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ShiftJisConversion converted = ShiftJisFromUtf8(c.utf8);
    EXPECT_EQ(converted.text, c.shiftJis);
    EXPECT_EQ(converted.lostCharacters, c.lost);
    EXPECT_EQ(converted.invalidInput, c.invalid);
  }
}

// The other way: a lead byte followed by a byte that cannot be its trail byte stands alone, and that
// byte is read by itself, so the two read as each on its own does.
TEST(ShiftJisToUtf8, ALeadByteBeforeANonTrailByteStandsAlone) {
  for (int lead : {0x81, 0x9F, 0xE0, 0xEF, 0xFC}) {
    for (int next : {0x00, 0x3F, 0x7F, 0xFD, 0xFE, 0xFF}) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(next)};
      EXPECT_EQ(Utf8FromShiftJis(pair), Utf8FromShiftJis(pair.substr(0, 1)) + Utf8FromShiftJis(pair.substr(1)))
          << std::hex << lead << " " << next;
    }
  }
}

}  // namespace
}  // namespace quorvel
