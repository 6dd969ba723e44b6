// The look-alike table: every pair is two symbols of the alphabet, and each symbol's list holds all
// of its pairs, both ways.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "codec/password_alphabet.h"
#include "repair/look_alike_table.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

TEST(LookAlikeTable, EveryPairIsTwoSymbolsOfTheAlphabet) {
  ASSERT_FALSE(kLookAlikePairs.empty());
  std::set<std::pair<int, int>> pairs;
  for (const CharacterPair& pair : kLookAlikePairs) {
    const int a = AlphabetIndex(pair.first[0], pair.first[1]);
    const int b = AlphabetIndex(pair.second[0], pair.second[1]);
    EXPECT_GE(a, 0) << std::hex << int{pair.first[0]} << int{pair.first[1]};
    EXPECT_GE(b, 0) << std::hex << int{pair.second[0]} << int{pair.second[1]};
    EXPECT_NE(a, kSeparatorIndex);
    EXPECT_NE(b, kSeparatorIndex);
    EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << a << " " << b;
  }
  // Each symbol's list is exactly its pairs, none dropped for want of room.
  for (int v = 0; v < kSeparatorIndex; ++v) {
    std::set<int> expected;
    for (const auto& [a, b] : pairs) {
      if (a == v) expected.insert(b);
      if (b == v) expected.insert(a);
    }
    const LookAlikeSymbols& list = LookAlikesOf(static_cast<uint8_t>(v));
    EXPECT_EQ(std::set<int>(list.values, list.values + list.count), expected) << v;
    for (int w = 0; w < kSeparatorIndex; ++w) {
      EXPECT_EQ(AreLookAlikes(static_cast<uint8_t>(v), static_cast<uint8_t>(w)), expected.count(w) == 1) << v << " " << w;
    }
  }
}

// The code point of an alphabet entry, read from its UTF-8 form.
char32_t CodePointOf(int symbol) {
  const std::string utf8 = Utf8FromShiftJis(
      std::string{static_cast<char>(PasswordAlphabet[symbol].lead), static_cast<char>(PasswordAlphabet[symbol].trail)});
  const auto byte = [&utf8](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (utf8.size() == 3) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
  return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
}

// A player who says a kana to himself while copying types its sound, in either script: every
// hiragana of the alphabet whose katakana (the same sound, 0x60 code points on) is there too.
TEST(LookAlikeTable, HoldsEveryHiraganaAndKatakanaOfOneSound) {
  int pairs = 0;
  for (int v = 0; v < kSeparatorIndex; ++v) {
    const char32_t c = CodePointOf(v);
    if (c < U'ぁ' || c > U'ゖ') continue;
    for (int w = 0; w < kSeparatorIndex; ++w) {
      if (CodePointOf(w) != c + 0x60) continue;
      EXPECT_TRUE(AreLookAlikes(static_cast<uint8_t>(v), static_cast<uint8_t>(w))) << v << " " << w;
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 35);  // the alphabet's hiragana that have their katakana beside them
}

}  // namespace
}  // namespace quorvel
