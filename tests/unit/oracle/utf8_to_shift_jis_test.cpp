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

}  // namespace
}  // namespace quorvel
