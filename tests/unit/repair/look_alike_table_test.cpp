// The look-alike table: every pair is two symbols of the alphabet, and each symbol's list holds all
// of its pairs, both ways.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "codec/password_alphabet.h"
#include "repair/look_alike_table.h"
#include "tests/support/shift_jis_text.h"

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

int SymbolOf(const char8_t* character) {
  const std::string sjis = Sjis(character);
  return AlphabetIndex(static_cast<unsigned char>(sjis[0]), static_cast<unsigned char>(sjis[1]));
}

// A player who says a kana to himself while copying it types its sound, in either script: each
// hiragana of the alphabet whose katakana is there too is its look-alike, and its other script.
TEST(LookAlikeTable, HoldsEveryHiraganaAndKatakanaOfOneSound) {
  const struct {
    const char8_t* kana;
    const char8_t* other;  // nullptr: the alphabet has no kana of that sound in the other script
  } cases[] = {
      {u8"あ", u8"ア"}, {u8"む", u8"ム"}, {u8"を", u8"ヲ"}, {u8"る", u8"ル"}, {u8"よ", u8"ヨ"},
      {u8"ウ", nullptr}, {u8"そ", nullptr}, {u8"ら", nullptr}, {u8"ん", nullptr}, {u8"Ａ", nullptr},
  };
  for (const auto& c : cases) {
    const int kana = SymbolOf(c.kana);
    ASSERT_GE(kana, 0);
    const int other = c.other == nullptr ? kNoOtherScript : SymbolOf(c.other);
    EXPECT_EQ(OtherScriptOf(static_cast<uint8_t>(kana)), other) << kana;
    if (c.other != nullptr) {
      EXPECT_EQ(OtherScriptOf(static_cast<uint8_t>(other)), kana);
      EXPECT_TRUE(IsHiragana(static_cast<uint8_t>(kana)));
      EXPECT_FALSE(IsHiragana(static_cast<uint8_t>(other)));
    }
  }
  int pairs = 0;
  for (int v = 0; v < kSeparatorIndex; ++v) {
    const uint8_t other = OtherScriptOf(static_cast<uint8_t>(v));
    if (other == kNoOtherScript || !IsHiragana(static_cast<uint8_t>(v))) continue;
    EXPECT_TRUE(AreLookAlikes(static_cast<uint8_t>(v), other)) << v;
    ++pairs;
  }
  EXPECT_EQ(pairs, 35);  // the alphabet's hiragana that have their katakana beside them
}

}  // namespace
}  // namespace quorvel
