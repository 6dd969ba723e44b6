// Breaking a status text for the two-line control: where it breaks, what it counts, and the cut of a
// text that no natural break fits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/shift_jis_text.h"
#include "tests/unit/validity/validity_test_support.h"
#include "validity/status_layout.h"

namespace quorvel {
namespace {

// Repeats the bytes of text, so a double-byte character stays whole. A count of 0 or less gives an
// empty string.
std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

const std::string kMark = Sjis(u8"判定：×");  // 4 full-width columns
// One full-width column. Mark and gap together take 5 columns, so a first line of 36 leaves 31 for
// the text.
const std::string kGap = Sjis(u8"　");
// One marker character as a string, so it can be joined into test bodies; it takes no width and
// must not appear in the result.
const std::string kWord(1, kWordBreak);

TEST(StatusLayout, BreaksAtTheMostNaturalPlaceThatFits) {
  struct Case {
    const char* name;
    std::string body;
    // Empty when no break makes both lines fit; the caller then has to cut by force.
    std::optional<std::string> laidOut;  // after kMark + kGap
  };
  // Lines hold 36 columns. With 31 characters the first is full at 5 + 31; another half column
  // makes 36.5, so the text moves down whole. In the case of 33 characters before the comma the
  // first line would need 5 + 33 + 1 = 39, whereas after the mark the second takes 33 + 1 + 2 = 36
  // exactly. With 37 on both sides of the comma, either break leaves a line too long.
  const Case cases[] = {
      {"31 full-width characters fill the first line exactly", Times(Sjis(u8"あ"), 31), kMark + kGap + Times(Sjis(u8"あ"), 31)},
      {"half a column more breaks after the mark, without the gap", Times(Sjis(u8"あ"), 31) + "a",
       kMark + "\n" + Times(Sjis(u8"あ"), 31) + "a"},
      {"half-width katakana count half", Times(Sjis(u8"ｱ"), 62), kMark + kGap + Times(Sjis(u8"ｱ"), 62)},
      {"a full stop before a comma", Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 10) + Sjis(u8"。") + Times(Sjis(u8"う"), 20),
       kMark + kGap + Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 10) + Sjis(u8"。\n") + Times(Sjis(u8"う"), 20)},
      {"the latest comma that fits", Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 10) + Sjis(u8"、") + Times(Sjis(u8"う"), 20),
       kMark + kGap + Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 10) + Sjis(u8"、\n") + Times(Sjis(u8"う"), 20)},
      {"a comma whose first line is too long gives way to the mark", Times(Sjis(u8"あ"), 33) + Sjis(u8"、") + Times(Sjis(u8"い"), 2),
       kMark + "\n" + Times(Sjis(u8"あ"), 33) + Sjis(u8"、") + Times(Sjis(u8"い"), 2)},
      {"the latest marked word break that fits, never shown",
       Times(Sjis(u8"あ"), 20) + kWord + Times(Sjis(u8"い"), 10) + kWord + Times(Sjis(u8"う"), 20),
       kMark + kGap + Times(Sjis(u8"あ"), 20) + Times(Sjis(u8"い"), 10) + "\n" + Times(Sjis(u8"う"), 20)},
      {"nothing inside brackets", Times(Sjis(u8"あ"), 20) + Sjis(u8"「") + Times(Sjis(u8"い"), 5) + Sjis(u8"。") + Times(Sjis(u8"い"), 5) + Sjis(u8"」") + Times(Sjis(u8"う"), 20),
       kMark + kGap + Times(Sjis(u8"あ"), 20) + Sjis(u8"\n「") + Times(Sjis(u8"い"), 5) + Sjis(u8"。") + Times(Sjis(u8"い"), 5) + Sjis(u8"」") + Times(Sjis(u8"う"), 20)},
      {"no place makes both lines fit", Times(Sjis(u8"あ"), 37) + Sjis(u8"、") + Times(Sjis(u8"い"), 37), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> laidOut = LayOutStatus(kMark, kGap, c.body);
    EXPECT_EQ(laidOut, c.laidOut);
    // An empty result has no lines to measure, and for the last case it is the expected answer.
    if (laidOut) {
      EXPECT_TRUE(FitsTheStatusControl(*laidOut));
    }
  }
}

TEST(StatusLayout, ByForceFitsWholeCharactersAndCutsTheRest) {
  struct Case {
    const char* name;
    std::string body;
    std::string laidOut;
  };
  // One full-width column, which the cut has to set aside: 35 characters and the ellipsis fill the
  // second line of 36.
  const std::string kEllipsis = Sjis(u8"…");
  // After the mark, the gap and "a" the first line stands at 5.5 columns; 30 characters bring it
  // to 35.5, and the 31st would need 36.5, so it goes down. In the last case "a", 34 characters
  // and the ellipsis come to 35.5, and the half column left over stays blank.
  const Case cases[] = {
      {"short enough for one line", Times(Sjis(u8"あ"), 3), kMark + kGap + Times(Sjis(u8"あ"), 3)},
      {"a double-byte character that would straddle the end goes to the second line",
       Times("a", 1) + Times(Sjis(u8"あ"), 31), kMark + kGap + "a" + Times(Sjis(u8"あ"), 30) + "\n" + Sjis(u8"あ")},
      {"cut with an ellipsis", Times(Sjis(u8"あ"), 100), kMark + kGap + Times(Sjis(u8"あ"), 31) + "\n" + Times(Sjis(u8"あ"), 35) + kEllipsis},
      {"an odd half column before the ellipsis", Times(Sjis(u8"あ"), 31) + "a" + Times(Sjis(u8"あ"), 100),
       kMark + kGap + Times(Sjis(u8"あ"), 31) + "\n" + "a" + Times(Sjis(u8"あ"), 34) + kEllipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string laidOut = LayOutStatusByForce(kMark, kGap, c.body);
    EXPECT_EQ(laidOut, c.laidOut);
    EXPECT_TRUE(FitsTheStatusControl(laidOut));
  }
}

// A second line drawn in by the indent holds that much less, whichever way the text is broken.
TEST(StatusLayout, TheIndentOfTheSecondLineCountsTowardsItsWidth) {
  // Counted in half-width units: 8 for the mark and 2 for the gap give 10, which is 5 full-width
  // columns.
  const int indent = DisplayUnits(kMark + kGap);  // under the text, not under the mark
  // Broken after the comma: 31 columns on the second line fit after the indent of 5, 32 do not.
  const std::string body = Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 31);
  EXPECT_EQ(LayOutStatus(kMark, kGap, body), kMark + kGap + Times(Sjis(u8"あ"), 10) + Sjis(u8"、\n") + Times(Sjis(u8"い"), 31));
  // 5 + 31 = 36, so the indented line is exactly full and the result is the same as without the
  // indent.
  EXPECT_EQ(LayOutStatus(kMark, kGap, body, indent), kMark + kGap + Times(Sjis(u8"あ"), 10) + Sjis(u8"、\n") + Times(Sjis(u8"い"), 31));
  const std::string longer = Times(Sjis(u8"あ"), 10) + Sjis(u8"、") + Times(Sjis(u8"い"), 32);
  EXPECT_EQ(LayOutStatus(kMark, kGap, longer), kMark + kGap + Times(Sjis(u8"あ"), 10) + Sjis(u8"、\n") + Times(Sjis(u8"い"), 32));
  // 5 + 32 = 37 is one column too many, and breaking after the mark would put even more on the
  // second line, so no natural break is left.
  EXPECT_EQ(LayOutStatus(kMark, kGap, longer, indent), std::nullopt);

  const std::string forced = LayOutStatusByForce(kMark, kGap, Times(Sjis(u8"あ"), 100), indent);
  // The indent leaves 31 columns on the second line: 30 characters and the ellipsis.
  EXPECT_EQ(forced, kMark + kGap + Times(Sjis(u8"あ"), 31) + "\n" + Times(Sjis(u8"あ"), 30) + Sjis(u8"…"));
  // The check needs the same indent as the layout; without it the second line would be measured as
  // 5 columns shorter than it is drawn.
  EXPECT_TRUE(FitsTheStatusControl(forced, indent));
}

TEST(StatusLayout, DisplayUnits) {
  EXPECT_EQ(DisplayUnits(""), 0);
  EXPECT_EQ(DisplayUnits(Sjis(u8"判定：○")), 8);
  // Latin letters and half-width katakana are single bytes in Shift_JIS and count one unit each.
  EXPECT_EQ(DisplayUnits(Sjis(u8"IDｱ")), 3);
  // The word break between the two characters adds nothing: 2 + 0 + 2.
  EXPECT_EQ(DisplayUnits(Sjis(u8"あ") + kWord + Sjis(u8"い")), 4);
  EXPECT_EQ(DisplayUnits("\x82"), 1);  // a lead byte at the very end stands alone
}

}  // namespace
}  // namespace quorvel
