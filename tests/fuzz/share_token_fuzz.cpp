// Fuzz target: the share token of a link, both ways (codec/share_token.h and the page's requests over
// it, web/binding/web_share.h). Properties:
// - a text that reads as a token is the token of what it carries: a token has one spelling only;
// - a token is 20 characters of A-Z a-z 0-9 - _, and reads back as the symbols it was made of;
// - a text that holds a password has a token, whose password has that same token and mission line.
//
// Input: the whole input is the text read as a token and as a typed password; its first 17 bytes,
// cut to seven bits, are also symbols to make a token of.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/share_token.h"
#include "tests/fuzz/fuzz_property.h"
#include "web/binding/web_share.h"

namespace {

using quorvel::fuzz::Require;

bool IsTokenCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const std::optional<quorvel::MailSymbols> read = quorvel::ReadShareToken(text)) {
    Require(quorvel::ShareToken(*read) == text, "a token that reads is the token of what it carries");
    const std::string password = quorvel::PasswordOfShareToken(text);
    Require(!password.empty() && quorvel::ShareTokenOf(password) == text, "a token's password has that token");
  } else {
    Require(quorvel::PasswordOfShareToken(text).empty(), "a text that is no token has no password");
  }

  quorvel::MailSymbols symbols{};
  for (std::size_t i = 0; i < symbols.size() && i < size; ++i) symbols[i] = data[i] & 0x7F;
  const std::string token = quorvel::ShareToken(symbols);
  Require(token.size() == quorvel::kShareTokenLength, "a token has 20 characters");
  for (char c : token) Require(IsTokenCharacter(c), "a token is base64url");
  const std::optional<quorvel::MailSymbols> back = quorvel::ReadShareToken(token);
  Require(back && *back == symbols, "a token reads back as its symbols");

  const std::string ofText = quorvel::ShareTokenOf(text);
  if (!ofText.empty()) {
    const std::string password = quorvel::PasswordOfShareToken(ofText);
    Require(!password.empty(), "a text's token reads");
    Require(quorvel::ShareTokenOf(password) == ofText, "a text's token is its password's token");
    Require(quorvel::MissionLineOf(password) == quorvel::MissionLineOf(text),
            "a text and its token's password name one mission");
  }
  return 0;
}
