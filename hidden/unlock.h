// The hidden-mode unlock decision and its confirmation text, without any window code.
//
// The phrase itself is stored nowhere: only its SHA-256 digest, fixed when the program is built
// (CMake cache variable QUORVEL_UNLOCK_DIGEST). The confirmation is kept as complemented bytes so
// that its plain text never stands in the program's data; it is turned into text only when it is
// shown.
#pragma once

#include <string_view>

namespace quorvel {

// The configured digest of the unlock phrase, zero-terminated. A value that is not exactly 64
// lowercase hexadecimal characters is kept as configured and never matches.
extern const char UnlockDigest[];

// True when the SHA-256 of exactly these bytes (Shift-JIS as typed: no trimming, case folding or
// width conversion) is `unlockDigest`. A digest that is not 64 lowercase hexadecimal characters
// never matches.
bool IsUnlockPhrase(std::string_view typedShiftJisBytes, std::string_view unlockDigest);

// The unlock confirmation: a 32-byte buffer of complemented bytes, laid out afresh by each object.
// Make one as a local where the unlock is decided; call Reveal only on a match, just before
// showing.
class UnlockConfirmation {
 public:
  UnlockConfirmation();

  // Complements the buffer in place, first byte to last, and returns the plain zero-terminated
  // Shift-JIS text (at most 31 bytes). Later calls return the same text.
  const char* Reveal();

  static constexpr unsigned kBufferBytes = 32;

 private:
  unsigned char m_aText[kBufferBytes];
  bool m_bRevealed;
};

}  // namespace quorvel
