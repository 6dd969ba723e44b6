// Reading a typed password back into the mission it carries.
//
// The text is read leniently (ASCII and half-width input, look-alike characters, anything else
// passed over), must give exactly 17 symbols, and every catalog index it carries must name an
// existing row. Pure computation: no window is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codec/mail_fields.h"
#include "codec/password_text.h"

namespace quorvel {

struct DecodedMail {
  DecodedMail() = default;
  DecodedMail(const MailFields& f, const PasswordText& e, const MailSymbols& s) : fields(f), echoLine(e), symbols(s) {}

  MailFields fields;     // every field non-negative and within its width
  PasswordText echoLine;  // the accepted characters, normalised, with a full-width space after the 5th and 12th
  MailSymbols symbols;   // the 17 symbols read, for checks that look past the fields (the mail type)
};

// Why a text is no valid password, as the decoder found it: the first check that failed. The user of
// the form is told the same thing whatever went wrong; scripts and repairs are told this.
struct DecodeRefusal {
  enum class Kind : int32_t {
    kNone,            // the text is a valid password
    kTooFewSymbols,   // fewer than 17 password characters (none at all included)
    kTooManySymbols,  // more than 17: `symbols` is 18, 19 or 20, where 20 means 20 or more
    kOutOfRange,      // 17 symbols, but `field` holds `value`, beyond the highest row `highest`
  };
  Kind kind = Kind::kNone;
  int32_t symbols = 0;          // the password characters read, up to kMaxScannedSymbols
  const char* field = nullptr;  // kOutOfRange: the record field's name ("objective", "client", ...)
  int32_t value = 0;
  int32_t highest = 0;
};

// Shift-JIS text in; nothing out when the text is not a valid password, and then, when `why` is
// given, the reason.
std::optional<DecodedMail> DecodeMail(std::string_view shiftJisText, DecodeRefusal* why = nullptr);

// The steps of DecodeMail after the scan, for code that has symbols already.

// The fields that 17 symbols carry. Nothing else is read: s5, s13, the reserved bits of s3 and the
// constant bits of s6 may hold anything. The stored checksum is taken as it is, never recomputed.
MailFields UnpackMail(const MailSymbols& symbols);

// True when every catalog field names an existing row and the reward code has a payment name.
// The area code, the typed numbers, the special-mission flag and the checksum are not checked.
bool WithinCatalogRanges(const MailFields& fields);

}  // namespace quorvel
