// A password as a short link token: the 17 symbols packed into 20 base64url characters.
//
// A password is 19 double-byte characters, which a link carries only percent-encoded (171 characters).
// Its 17 seven-bit symbols are 119 bits; 20 base64url characters hold 120, so the token is the
// symbols in password order, each most significant bit first, followed by one zero bit, cut into
// groups of six bits. Every password has exactly one token and every token one password: a token
// whose last bit is set, or of another length, or with any other character, is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codec/mail_fields.h"

namespace quorvel {

inline constexpr std::size_t kShareTokenLength = 20;

// The 20 characters of A-Z a-z 0-9 - _ that carry the symbols.
std::string ShareToken(const MailSymbols& symbols);

// The symbols a token carries, or nothing when the text is no token.
std::optional<MailSymbols> ReadShareToken(std::string_view token);

}  // namespace quorvel
