// See web_share.h.
#include "web/binding/web_share.h"

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_summary.h"
#include "codec/password_scan.h"
#include "codec/share_token.h"
#include "text/shift_jis.h"

namespace quorvel {

std::string ShareTokenOf(std::string_view passwordUtf8) {
  const ScannedSymbols scanned = ScanPassword(ShiftJisFromUtf8(passwordUtf8).text);
  // Only the count is checked here, not whether the symbols decode. It comes before the copy,
  // which reads an entry for every symbol.
  if (scanned.count != kSymbolCount) return {};
  MailSymbols symbols;
  for (std::size_t i = 0; i < symbols.size(); ++i) symbols[i] = scanned.values[i];
  return ShareToken(symbols);
}

std::string PasswordOfShareToken(std::string_view token) {
  const std::optional<MailSymbols> symbols = ReadShareToken(token);
  if (!symbols) return {};
  // The rendered password is a temporary that lives until this statement ends, so its view is
  // converted here and not kept.
  return Utf8FromShiftJis(RenderPassword(*symbols).View());
}

std::string MissionLineOf(std::string_view passwordUtf8) {
  const std::optional<DecodedMail> decoded = DecodeMail(ShiftJisFromUtf8(passwordUtf8).text);
  // Stricter than ShareTokenOf: 17 symbols that fail to decode give no line.
  if (!decoded) return {};
  return Utf8FromShiftJis(MailSummary(decoded->fields));
}

}  // namespace quorvel
