// The unlock decision and the confirmation text kept as complemented bytes.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "hidden/unlock.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "hidden/sha256.h"

namespace quorvel {
namespace {

struct ComplementedText {
  unsigned char bytes[UnlockConfirmation::kBufferBytes];
};

// Evaluated only by the compiler: the literal is never odr-used at run time, so only its complement
// reaches the object file (the unlock tests check the built library for the plain bytes).
template <std::size_t N>
consteval ComplementedText Complement(const char (&text)[N]) {
  static_assert(N <= UnlockConfirmation::kBufferBytes, "the text and its zero must fit 32 bytes");
  ComplementedText complemented{};
  for (std::size_t i = 0; i < UnlockConfirmation::kBufferBytes; ++i) {
    const unsigned char plain = i < N ? static_cast<unsigned char>(text[i]) : 0;
    complemented.bytes[i] = static_cast<unsigned char>(~plain);
  }
  return complemented;
}

// In code page 932: 26 bytes and the zero.
constexpr ComplementedText kComplementedConfirmation = Complement(u8"隠しモードを有効にしました");

bool IsLowercaseHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The form HexDigest produces; anything else could never be a digest and must not match.
bool IsWellFormedDigest(std::string_view digest) {
  return digest.size() == 64 && std::all_of(digest.begin(), digest.end(), IsLowercaseHexDigit);
}

}  // namespace

bool IsUnlockPhrase(std::string_view typedShiftJisBytes, std::string_view unlockDigest) {
  if (!IsWellFormedDigest(unlockDigest)) return false;

  CSha256 sha;
  sha.Init();
  const auto* bytes = reinterpret_cast<const unsigned char*>(typedShiftJisBytes.data());
  std::size_t remaining = typedShiftJisBytes.size();
  // Update takes an unsigned int length; a text longer than that goes in several calls.
  constexpr std::size_t kLargestUpdate = std::numeric_limits<unsigned int>::max();
  while (remaining != 0) {
    const std::size_t length = std::min(remaining, kLargestUpdate);
    sha.Update(bytes, static_cast<unsigned int>(length));
    bytes += length;
    remaining -= length;
  }
  sha.Final();
  return sha.HexDigest() == unlockDigest;
}

UnlockConfirmation::UnlockConfirmation() : m_bRevealed(false) {
  std::memcpy(m_aText, kComplementedConfirmation.bytes, kBufferBytes);
}

const char* UnlockConfirmation::Reveal() {
  if (!m_bRevealed) {
    // Through a volatile view, so that no optimiser (link-time ones included) folds the complement
    // of the known constant back into the plain text.
    volatile unsigned char* bytes = m_aText;
    for (unsigned i = 0; i < kBufferBytes; ++i) bytes[i] = static_cast<unsigned char>(~bytes[i]);
    m_bRevealed = true;
  }
  return reinterpret_cast<const char*>(m_aText);
}

}  // namespace quorvel
