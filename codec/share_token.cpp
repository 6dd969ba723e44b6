// See share_token.h.
#include "codec/share_token.h"

#include <cstdint>

namespace quorvel {
namespace {

// A character's position is its six-bit value, so Base64UrlValue must keep this same order for
// tokens to read back.
constexpr char kBase64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kSymbolBits = 7;
constexpr int kCharBits = 6;
static_assert(kSymbolCount * kSymbolBits + 1 == kShareTokenLength * kCharBits, "one spare bit, kept zero");

int Base64UrlValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::string ShareToken(const MailSymbols& symbols) {
  std::string token;
  token.reserve(kShareTokenLength);
  // Bits already written are never cleared; they shift up out of the way, and the 0x3F mask keeps
  // them out of each character.
  uint32_t bits = 0;  // at most 12 pending bits
  int pending = 0;
  for (uint8_t symbol : symbols) {
    bits = (bits << kSymbolBits) | (symbol & 0x7F);
    pending += kSymbolBits;
    // Usually one character per symbol, but 5 bits left over plus 7 make 12, which gives two.
    while (pending >= kCharBits) {
      pending -= kCharBits;
      token += kBase64Url[(bits >> pending) & 0x3F];
    }
  }
  // 119 bits fill 19 characters and leave 5, so this shifts by one.
  token += kBase64Url[(bits << (kCharBits - pending)) & 0x3F];  // the last bits and the zero bit
  return token;
}

std::optional<MailSymbols> ReadShareToken(std::string_view token) {
  if (token.size() != kShareTokenLength) return std::nullopt;
  MailSymbols symbols{};
  uint32_t bits = 0;
  int pending = 0;
  std::size_t next = 0;
  for (char c : token) {
    const int value = Base64UrlValue(c);
    if (value < 0) return std::nullopt;
    bits = (bits << kCharBits) | static_cast<uint32_t>(value);
    pending += kCharBits;
    // At most 6 bits wait before a character, so 12 at most after it: never two symbols at once.
    if (pending >= kSymbolBits && next < symbols.size()) {
      pending -= kSymbolBits;
      symbols[next++] = static_cast<uint8_t>((bits >> pending) & 0x7F);
    }
  }
  // The last character must have an even value: "A" (0) can end a token, "B" (1) cannot.
  if ((bits & 1) != 0) return std::nullopt;  // the spare bit: a token has one spelling only
  return symbols;
}

}  // namespace quorvel
