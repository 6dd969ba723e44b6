// What the page's sharing features ask of the core: a password as a short link token and back, and
// the one line that names a password's mission in the page's history.
// Texts are UTF-8 at this edge, as in web_form.h; plain C++, bound to JavaScript by web_exports.cpp.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The 20-character token of the password that a text shows (read as leniently as analysis reads
// it), or "" when the text does not hold exactly 17 symbols.
std::string ShareTokenOf(std::string_view passwordUtf8);

// The 19-character password that a token carries, or "" when the text is no token.
std::string PasswordOfShareToken(std::string_view token);

// The mission of a valid password in one line (codec/mail_summary.h), or "" for a text that is no
// valid password.
std::string MissionLineOf(std::string_view passwordUtf8);

}  // namespace quorvel
