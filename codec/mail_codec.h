// Packing a mission into a password: checksum, the 17 symbols, and the 19-character text.
//
// All arithmetic is on 32-bit two's-complement values with sign-copying right shifts, so that every
// 32-bit field value packs to the game's own result, in or out of the field's width.
#pragma once

#include "codec/mail_fields.h"
#include "codec/password_text.h"

namespace quorvel {

// 0..255. Reads every field but specialFlag and checksum.
int32_t MailChecksum(const MailFields& fields);

// The symbols of a mission; computes the checksum itself and ignores specialFlag and checksum.
MailSymbols EncodeMail(const MailFields& fields);

// The 38-byte Shift-JIS password: 5 symbols, a full-width space, 7 symbols, a full-width space, 5.
PasswordText RenderPassword(const MailSymbols& symbols);

}  // namespace quorvel
