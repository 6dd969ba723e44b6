// The look-alike table: every pair is two symbols of the alphabet, and each symbol's list holds all
// of its pairs, both ways.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "codec/password_alphabet.h"
#include "repair/look_alike_table.h"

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

}  // namespace
}  // namespace quorvel
