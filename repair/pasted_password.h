// Finding the password in a pasted text: a chat line around it, quotes, the page's own share link
// (its token, or the password percent-encoded; the full address or the fragment alone), or the
// password percent-encoded on its own.
//
// Players pass passwords around in chat, where they come wrapped in greetings and brackets, or as
// links. The lenient reading passes over what is no password character, but a chat line holds many
// that are (hiragana, 「」, ！), so the password is found as the run of 17 symbols that is a whole
// password: it decodes, its checksum is right and its mail type is the rescue mail's. The 8-bit
// checksum and the mail type leave about one run in ten thousand of any text passing by chance. A
// password with one character too many is left to the repair step, which says what was typed twice.
#pragma once

#include <cstdint>
#include <string_view>

#include "codec/mail_fields.h"

namespace quorvel {

enum class PastedSource : uint8_t {
  kNone,         // no password in it: the text is read as it stands
  kWholeText,    // the text as it stands is a password (it decodes): nothing to take out
  kInText,       // a whole password among other characters, or percent-encoded
  kLink,         // a share link, or its fragment alone: its token or its percent-encoded password
  kDamagedLink,  // a share link whose fragment is cut short or damaged
};

struct PastedPassword {
  PastedSource source = PastedSource::kNone;
  MailSymbols symbols{};  // kInText and kLink: the password found
};

// Share links (an address with "/" or ".htm" before its "#") are read first: the first that carries
// a password gives it. When none does, a whole password elsewhere in the text is taken, and failing
// that the link is damaged. A text with no link: a fragment alone ("#" and a token, or a fragment
// with a character no typed password holds); the text as it stands when it decodes; a whole password
// inside it, the first when there are several; the same in the text with
// its percent escapes decoded.
PastedPassword FindPastedPassword(std::string_view shiftJisText);

}  // namespace quorvel
