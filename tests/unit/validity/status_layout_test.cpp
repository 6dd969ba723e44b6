// Breaking a status text for the two-line control: where it breaks, what it counts, and the cut of a
// text that no natural break fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>
#include <string>

#include "tests/support/shift_jis_text.h"
#include "tests/unit/validity/validity_test_support.h"
#include "text/shift_jis_char.h"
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
  const std::string kEllipsis = Sjis(u8"…");
  const Case cases[] = {
      {"short enough for one line", Times(Sjis(u8"あ"), 3), kMark + kGap + Times(Sjis(u8"あ"), 3)},
      {"a double-byte character that would straddle the end goes to the second line",
       Times("a", 1) + Times(Sjis(u8"あ"), 31), kMark + kGap + "a" + Times(Sjis(u8"あ"), 30) + "\n" + Sjis(u8"あ")},
      {"cut with an ellipsis", Times(Sjis(u8"あ"), 100), kMark + kGap + Times(Sjis(u8"あ"), 31) + "\n" + Times(Sjis(u8"あ"), 35) + kEllipsis},
      {"cut between characters whose trail byte is a lead byte too (亜 is 88 9F)", Times(Sjis(u8"あ"), 31) + Times(Sjis(u8"亜"), 100),
       kMark + kGap + Times(Sjis(u8"あ"), 31) + "\n" + Times(Sjis(u8"亜"), 35) + kEllipsis},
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

// The layout worked out here another way: every place between two visible characters is looked at
// on its own, what kind of break it is read from the characters beside it and the brackets open
// before it; then the kinds in their order, of one kind the latest, the first that fits. By force:
// whole characters while they fit, then the second line, cut with "…".
struct Visible {
  std::vector<std::string> chars;  // as the control draws them, by code page 932's lead bytes
  std::vector<bool> markBefore;    // a word-break mark right before chars[k] (or at the end)
};

Visible VisibleOf(const std::string& body) {
  Visible v;
  v.markBefore.push_back(false);
  for (std::size_t i = 0; i < body.size();) {
    const std::size_t length = IsCodePage932LeadByte(static_cast<unsigned char>(body[i])) && i + 1 < body.size() ? 2 : 1;
    if (length == 1 && body[i] == kWordBreak) {
      v.markBefore.back() = true;
    } else {
      v.chars.push_back(body.substr(i, length));
      v.markBefore.push_back(false);
    }
    i += length;
  }
  return v;
}

std::optional<std::string> ReferenceLayOut(const std::string& head, const std::string& gap, const std::string& body,
                                           int indent) {
  const Visible v = VisibleOf(body);
  std::string visible;
  for (const std::string& c : v.chars) visible += c;
  if (DisplayUnits(head + gap + visible) <= kStatusLineUnits) return head + gap + visible;
  const auto is = [](const std::string& c, std::initializer_list<const char8_t*> set) {
    return std::any_of(set.begin(), set.end(), [&c](const char8_t* s) { return c == Sjis(s); });
  };
  // Brackets open before chars[k]; a closing one with none open closes nothing.
  std::vector<int> open(v.chars.size() + 1, 0);
  for (std::size_t k = 0; k < v.chars.size(); ++k) {
    open[k + 1] = open[k] + (is(v.chars[k], {u8"「", u8"（"}) ? 1 : 0) - (is(v.chars[k], {u8"」", u8"）"}) && open[k] > 0 ? 1 : 0);
  }
  // Kinds: 0 full stop, 1 comma, 2 after the head, 3 word mark, 4 bracket edge.
  std::vector<std::pair<int, std::size_t>> places = {{2, 0}};  // (kind, characters before it)
  for (std::size_t k = 1; k < v.chars.size(); ++k) {
    const std::string& before = v.chars[k - 1];
    if (open[k] == 0 && is(before, {u8"。"})) places.emplace_back(0, k);
    if (open[k] == 0 && is(before, {u8"、"})) places.emplace_back(1, k);
    if (open[k] == 0 && v.markBefore[k]) places.emplace_back(3, k);
    if (open[k] == 0 && is(v.chars[k], {u8"「", u8"（"})) places.emplace_back(4, k);
    if (open[k] == 0 && open[k - 1] == 1 && is(before, {u8"」", u8"）"})) places.emplace_back(4, k);
  }
  std::sort(places.begin(), places.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : x.second > y.second;
  });
  for (const auto& [kind, k] : places) {
    std::string first = head, second;
    for (std::size_t i = 0; i < v.chars.size(); ++i) (i < k ? first : second) += v.chars[i];
    if (k != 0) first.insert(head.size(), gap);
    if (DisplayUnits(first) <= kStatusLineUnits && indent + DisplayUnits(second) <= kStatusLineUnits) {
      return first + "\n" + second;
    }
  }
  return std::nullopt;
}

std::string ReferenceByForce(const std::string& head, const std::string& gap, const std::string& body, int indent) {
  std::vector<std::string> chars = VisibleOf(head + gap + body).chars;
  std::string lines[2];
  int units[2] = {0, indent};
  std::size_t k = 0;
  for (int line = 0; line < 2; ++line) {
    while (k < chars.size() && units[line] + static_cast<int>(chars[k].size()) <= kStatusLineUnits) {
      lines[line] += chars[k];
      units[line] += static_cast<int>(chars[k++].size());
    }
  }
  if (k < chars.size()) {  // cut: drop whole characters from the end until "…" fits after them
    const std::string ellipsis = Sjis(u8"…");
    std::vector<std::string> second = VisibleOf(lines[1]).chars;
    while (units[1] + static_cast<int>(ellipsis.size()) > kStatusLineUnits) {
      units[1] -= static_cast<int>(second.back().size());
      second.pop_back();
    }
    lines[1].clear();
    for (const std::string& c : second) lines[1] += c;
    lines[1] += ellipsis;
  }
  return lines[1].empty() ? lines[0] : lines[0] + "\n" + lines[1];
}

TEST(StatusLayout, RandomBodiesAreLaidOutAsWorkedOutAnotherWay) {
  // 亜 (88 9F) has a trail byte that is a lead byte too: a character found from the wrong byte shows.
  const std::vector<std::string> pieces = {Sjis(u8"あ"), Sjis(u8"亜"), Sjis(u8"ｱ"), "a", Sjis(u8"。"), Sjis(u8"、"),
                                           Sjis(u8"「"), Sjis(u8"」"), Sjis(u8"（"), Sjis(u8"）"), kWord};
  const std::vector<int> weights = {24, 6, 6, 10, 2, 3, 2, 2, 1, 1, 3};
  std::mt19937 random(72);
  std::discrete_distribution<std::size_t> piece(weights.begin(), weights.end());
  const int indent = DisplayUnits(kMark + kGap);
  int broken = 0, none = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string body;
    const int count = std::uniform_int_distribution<int>(1, 70)(random);
    for (int i = 0; i < count; ++i) body += pieces[piece(random)];
    if (round % 7 == 0) body += "\x82";  // a lead byte alone at the end
    const int secondIndent = round % 2 == 0 ? 0 : indent;
    SCOPED_TRACE(body);
    const std::optional<std::string> expected = ReferenceLayOut(kMark, kGap, body, secondIndent);
    ASSERT_EQ(LayOutStatus(kMark, kGap, body, secondIndent), expected);
    ASSERT_EQ(LayOutStatusByForce(kMark, kGap, body, secondIndent), ReferenceByForce(kMark, kGap, body, secondIndent));
    broken += expected && expected->find('\n') != std::string::npos;
    none += !expected;
  }
  EXPECT_GT(broken, 2000);
  EXPECT_GT(none, 2000);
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
