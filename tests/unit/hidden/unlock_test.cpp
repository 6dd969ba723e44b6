// The unlock decision (digest of the exact bytes typed against a configured digest), the configured
// setting, and the confirmation text that stays complemented until it is shown.
#include "hidden/unlock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cavp_file.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis_char.h"

namespace quorvel::testing {
namespace {

// SHA-256 of the default phrase "secret mail", as an independent implementation gives it.
constexpr std::string_view kSecretMailDigest =
    "30eeace8d09eb757419a9462df91c48162198b560c0534fcd5676d1dfdc52e27";

TEST(IsUnlockPhrase, OnlyTheExactBytesOfThePhraseUnlock) {
  const struct {
    std::string typed;
    bool unlocks;
  } kCases[] = {
      {"secret mail", true},
      {"Secret mail", false},
      {"SECRET MAIL", false},
      {"secret mail ", false},
      {" secret mail", false},
      {"secret  mail", false},
      {"secretmail", false},
      {"secret mai", false},
      // Full-width forms, in code page 932 as the dialog gives them.
      {Sjis(u8"ｓｅｃｒｅｔ　ｍａｉｌ"), false},
      {Sjis(u8"secret　mail"), false},
      {"", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsUnlockPhrase(c.typed, kSecretMailDigest), c.unlocks) << '"' << c.typed << '"';
  }
}

// Nothing about the empty text is special: it is hashed as the empty message.
TEST(IsUnlockPhrase, EmptyTextIsTheEmptyMessage) {
  EXPECT_TRUE(
      IsUnlockPhrase("", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

// A digest that HexDigest could never produce never matches, not even the text it was made from.
TEST(IsUnlockPhrase, MalformedDigestNeverMatches) {
  std::string capitals(kSecretMailDigest);
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string oneCapital(kSecretMailDigest);
  oneCapital[2] = 'E';
  std::string withZero(kSecretMailDigest);
  withZero.push_back('\0');

  const std::string kDigests[] = {
      "",
      capitals,
      oneCapital,
      std::string(kSecretMailDigest.substr(0, 63)),
      std::string(kSecretMailDigest) + "0",
      std::string(kSecretMailDigest) + " ",
      " " + std::string(kSecretMailDigest),
      withZero,
  };
  for (const auto& digest : kDigests) {
    EXPECT_FALSE(IsUnlockPhrase("secret mail", digest)) << '"' << digest << '"';
  }
  // Nor does the empty digest with the empty text.
  EXPECT_FALSE(IsUnlockPhrase("", ""));
}

// UnlockDigest holds exactly the configured value (from CMake, passed here as hexadecimal so that
// any value arrives intact); with the default setting the team's phrase unlocks.
TEST(UnlockDigest, IsTheConfiguredSetting) {
  EXPECT_EQ(std::string(UnlockDigest), BytesFromHex(QUORVEL_CONFIGURED_UNLOCK_DIGEST_HEX));
  if (QUORVEL_UNLOCK_DIGEST_IS_DEFAULT) {
    EXPECT_TRUE(IsUnlockPhrase("secret mail", UnlockDigest));
  } else {
    EXPECT_FALSE(IsUnlockPhrase("secret mail", UnlockDigest));
  }
}

// Whole Shift-JIS characters: a lead byte takes the next byte with it, which is a trail byte.
bool IsWholeShiftJisText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsShiftJisLeadByte(static_cast<unsigned char>(text[i]))) continue;
    if (i + 1 == text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

TEST(UnlockConfirmation, RevealsItsShiftJisText) {
  UnlockConfirmation confirmation;
  const std::string revealed = confirmation.Reveal();
  EXPECT_EQ(revealed, Sjis(u8"隠しモードを有効にしました"));
  EXPECT_GE(revealed.size(), 1u);
  EXPECT_LE(revealed.size(), UnlockConfirmation::kBufferBytes - 1)
      << "the text and its zero fit 32 bytes";
  EXPECT_TRUE(IsWholeShiftJisText(revealed));
  EXPECT_EQ(std::string(confirmation.Reveal()), revealed) << "a second Reveal keeps the text";
  EXPECT_EQ(std::string(UnlockConfirmation().Reveal()), revealed)
      << "each object lays it out afresh";
}

// The plain text must not stand in the program's data: no four consecutive bytes of it (two
// characters, as an immediate store would hold them) may appear in the built library.
TEST(UnlockConfirmation, PlainTextIsNotInTheLibrary) {
  std::ifstream file(QUORVEL_HIDDEN_LIBRARY_FILE, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << QUORVEL_HIDDEN_LIBRARY_FILE;
  const std::string library((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
  ASSERT_FALSE(library.empty());

  const std::string revealed = UnlockConfirmation().Reveal();
  for (std::size_t start = 0; start + 4 <= revealed.size(); start += 2) {
    EXPECT_EQ(library.find(revealed.substr(start, 4)), std::string::npos)
        << "bytes " << start << " to " << start + 3 << " of the confirmation are in the library";
  }
}

}  // namespace
}  // namespace quorvel::testing
