// Which symbols of the password alphabet a reader takes for one another.
//
// The pairs are data (repair/look_alikes.txt, one pair a line with its reason), turned into a table
// of code page 932 characters at build time by text/cp932_convert.py. The repair step asks about
// symbol values, so the pairs are also worked out once into each symbol's look-alikes.
#pragma once

#include <cstdint>
#include <span>

#include "codec/password_alphabet.h"

namespace quorvel {

// Two double-byte Shift-JIS characters, lead byte first.
struct CharacterPair {
  unsigned char first[2];
  unsigned char second[2];
};

// Every pair of repair/look_alikes.txt, in the file's order; each counts both ways.
extern const std::span<const CharacterPair> kLookAlikePairs;

// The look-alikes of one symbol value, in the order of the file's lines.
struct LookAlikeSymbols {
  static constexpr int kMax = 8;
  uint8_t values[kMax];
  int count;
};

// The look-alikes of a symbol value (0..127). A pair with a character outside the alphabet adds
// nothing (a test keeps the file free of them).
const LookAlikeSymbols& LookAlikesOf(uint8_t symbol);

// Whether two symbol values are a pair of the table.
bool AreLookAlikes(uint8_t a, uint8_t b);

// The kana of the same sound in the other script (hiragana for katakana and the reverse), worked
// out from the characters' code points; kNoOtherScript when the alphabet has none.
inline constexpr uint8_t kNoOtherScript = 0x80;
uint8_t OtherScriptOf(uint8_t symbol);

// Whether a symbol is a hiragana (else a katakana, of those that have an OtherScriptOf).
bool IsHiragana(uint8_t symbol);

}  // namespace quorvel
