// Share tokens: two passwords' tokens worked out by hand from their symbols, every symbol value at
// every position through a round trip, and the texts that are no token.
#include <gtest/gtest.h>

#include <random>

#include "codec/share_token.h"

namespace quorvel {
namespace {

TEST(ShareToken, WorkedExamples) {
  const struct {
    MailSymbols symbols;
    const char* token;
  } cases[] = {
      // The form's start password and the one with every field at its widest.
      {{0, 0, 32, 0, 64, 0, 11, 48, 1, 44, 0, 0, 24, 0, 1, 0, 0}, "AAEACAAFsAKwAAMAAIAA"},
      {{1, 127, 96, 6, 63, 0, 107, 111, 39, 46, 105, 127, 30, 0, 63, 127, 15}, "A_8AZ-A17067T_PAH_8e"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShareToken(c.symbols), c.token);
    EXPECT_EQ(ReadShareToken(c.token), c.symbols) << c.token;
  }
}

TEST(ShareToken, EverySymbolValueAtEveryPositionComesBack) {
  std::mt19937 random(18);
  for (std::size_t position = 0; position < kSymbolCount; ++position) {
    for (int value = 0; value < 128; ++value) {
      MailSymbols symbols;
      for (uint8_t& s : symbols) s = static_cast<uint8_t>(random() & 0x7F);
      symbols[position] = static_cast<uint8_t>(value);
      const std::string token = ShareToken(symbols);
      ASSERT_EQ(token.size(), kShareTokenLength);
      ASSERT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                std::string::npos);
      ASSERT_EQ(ReadShareToken(token), symbols) << token;
    }
  }
}

TEST(ShareToken, TextsThatAreNoToken) {
  for (const char* text : {
           "",
           "AAEACAAFsAKwAAMAAIA",    // one character short
           "AAEACAAFsAKwAAMAAIAAA",  // one too many
           "AAEACAAFsAKwAAMAAIAB",   // the spare last bit set
           "AAEACAAFsAKwAAMAAI+A",   // base64's own characters are not base64url's
           "AAEACAAFsAKwAAMAAI/A",
           "AAEACAAFsAKwAAMAAI=A",
           "AAEACAAFsAKw AMAAIAA",
       }) {
    EXPECT_EQ(ReadShareToken(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace quorvel
