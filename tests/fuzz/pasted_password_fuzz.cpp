// Fuzz target: the search for a password in a pasted text, on any bytes. What it takes out of a text
// must decode, and a whole password must stay found inside a chat line; a link's password must come back from
// its own short link; what it calls the text itself must decode as it stands; a text it finds
// nothing in must not decode.
//
// Written against the libFuzzer entry point, as the decoder's target is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/share_token.h"
#include "repair/pasted_password.h"
#include "repair/password_repair.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using namespace quorvel;

using fuzz::Require;

// "救助" (no password characters) and "！！" (two) in Shift-JIS, around a password as a chat line has
// it: the password is the text's first run of symbols, so no other run can be taken before it.
constexpr std::string_view kBefore = "\x8b\x7e\x8f\x95";
constexpr std::string_view kAfter = "\x81\x49\x81\x49";
constexpr std::string_view kLinkAddress = "https://example.org/quorvel.html#";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<char> bytes(data, data + size);
  const std::string_view text(bytes.data(), bytes.size());
  const PastedPassword found = FindPastedPassword(text);
  switch (found.source) {
    case PastedSource::kInText: {
      // Percent escapes decoded, the text may be a password as it stands, whose checksum is wrong;
      // among other characters only a whole password is taken.
      const std::string shown(RenderPassword(found.symbols).View());
      Require(DecodeMail(shown).has_value(), "a password taken out of a text that does not decode");
      if (!IsWholePassword(found.symbols)) break;
      const std::string line = std::string(kBefore) + shown + std::string(kAfter);
      const PastedPassword again = FindPastedPassword(line);
      Require(again.source == PastedSource::kInText && again.symbols == found.symbols,
              "the password taken out is not found again inside a chat line");
      break;
    }
    case PastedSource::kLink: {
      // A link carries any 17 symbols, a password the game refuses too: the page reads it and says so.
      const PastedPassword again = FindPastedPassword(std::string(kLinkAddress) + ShareToken(found.symbols));
      Require(again.source == PastedSource::kLink && again.symbols == found.symbols,
              "a link's password does not come back from its own short link");
      break;
    }
    case PastedSource::kWholeText:
      Require(DecodeMail(text).has_value(), "a text called a password that does not decode");
      break;
    case PastedSource::kNone:
      Require(!DecodeMail(text).has_value(), "a text that decodes called no password");
      break;
    case PastedSource::kDamagedLink:
      break;
  }
  return 0;
}
