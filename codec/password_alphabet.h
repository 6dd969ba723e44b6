// The characters that show symbol values, and the separator between a password's groups.
#pragma once

#include <array>
#include <cstdint>

#include "codec/password_alphabet_text.h"  // kPasswordAlphabetText, generated from password_alphabet_text.u8.h

namespace quorvel {

inline constexpr int kAlphabetSize = 129;   // 128 symbol values and the separator
inline constexpr int kSeparatorIndex = 128;

static_assert(sizeof(kPasswordAlphabetText) == 2 * kAlphabetSize + 1, "every entry is one double-byte character");

// One double-byte Shift-JIS character.
struct AlphabetChar {
  unsigned char lead;
  unsigned char trail;
};

// Entry v shows symbol value v; entry 128 is the full-width space (81 40).
extern const std::array<AlphabetChar, kAlphabetSize> PasswordAlphabet;

// The index of a double-byte character in the alphabet (0..128), or -1 if it is not there.
int AlphabetIndex(unsigned char lead, unsigned char trail);

}  // namespace quorvel
