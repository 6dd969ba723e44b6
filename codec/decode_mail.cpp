// Scan, count, unpack, range-check: the road from a typed text to a mission that can be named.
#include "codec/decode_mail.h"

#include <algorithm>
#include <cstring>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"

namespace quorvel {
namespace {

// Each bound is the last row of what the value names, so an accepted value always names a row.
// The order is the order in which the checks are made.
struct RangeCheck {
  int32_t MailFields::*field;
  int32_t highest;
  const char* name;
};

constexpr RangeCheck kRangeChecks[] = {
    {&MailFields::objective, kObjectiveRows - 1, "objective"},
    {&MailFields::client, kSpeciesRows - 1, "client"},
    {&MailFields::target, kSpeciesRows - 1, "target"},
    {&MailFields::item, kItemRows - 1, "item"},
    {&MailFields::rewardCode, kPaymentCodes - 1, "rewardCode"},
    {&MailFields::rewardItem, kItemRows - 1, "rewardItem"},
    {&MailFields::dungeon, kDungeonRows - 1, "dungeon"},
};

// The inverse of EncodeMail's layout for fields within their widths; every symbol is 0..127. Inline,
// so that DecodeMail writes the fields straight into its result.
inline MailFields Unpack(const MailSymbols& s) {
  MailFields f;
  f.objective = (s[2] & 0x01) << 2 | (s[6] >> 5 & 0x03);
  f.specialFlag = s[2] >> 1 & 0x0F;
  f.client = (s[2] >> 5 & 0x03) | s[10] << 2;
  f.target = s[8] | (s[4] & 0x03) << 7;
  f.item = (s[4] >> 2 & 0x1F) | (s[14] & 0x07) << 5;
  f.rewardCode = s[14] >> 3 & 0x0F;
  f.rewardItem = s[7] | (s[0] & 0x01) << 7;
  f.rewardArea = s[0] >> 1 & 0x3F;
  f.mailText = s[11] | (s[15] & 0x01) << 7;
  f.mailId = (s[15] >> 1 & 0x3F) | s[1] << 6 | (s[16] & 0x07) << 13;
  f.dungeon = (s[16] >> 3 & 0x0F) | (s[12] & 0x07) << 4;
  f.floor = (s[12] >> 3 & 0x0F) | (s[3] & 0x07) << 4;
  f.checksum = s[9] | (s[6] & 0x01) << 7;
  return f;
}

}  // namespace

MailFields UnpackMail(const MailSymbols& symbols) { return Unpack(symbols); }

bool WithinCatalogRanges(const MailFields& fields) {
  // Unpacked fields are never negative, so only the upper bounds need checking.
  return std::all_of(std::begin(kRangeChecks), std::end(kRangeChecks),
                     [&fields](const RangeCheck& check) { return fields.*check.field <= check.highest; });
}

namespace {

// The reason, worked out only once the text has failed, so that a valid password costs nothing more.
void Explain(const ScannedSymbols& scanned, const MailFields* fields, DecodeRefusal& why) {
  why = DecodeRefusal{};
  why.symbols = scanned.count;
  if (scanned.count != kSymbolCount) {
    why.kind = scanned.count < kSymbolCount ? DecodeRefusal::Kind::kTooFewSymbols : DecodeRefusal::Kind::kTooManySymbols;
    return;
  }
  for (const RangeCheck& check : kRangeChecks) {
    if (fields->*check.field > check.highest) {
      why.kind = DecodeRefusal::Kind::kOutOfRange;
      why.field = check.name;
      why.value = fields->*check.field;
      why.highest = check.highest;
      return;
    }
  }
}

}  // namespace

std::optional<DecodedMail> DecodeMail(std::string_view shiftJisText, DecodeRefusal* why) {
  if (MailSymbols shown; ReadShownForm(shiftJisText, shown)) {
    const MailFields fields = Unpack(shown);
    if (WithinCatalogRanges(fields)) {
      if (why != nullptr) *why = DecodeRefusal{DecodeRefusal::Kind::kNone, kSymbolCount};
      PasswordText echo;
      std::memcpy(echo.bytes.data(), shiftJisText.data(), kPasswordBytes);
      return std::optional<DecodedMail>(std::in_place, fields, echo, shown);
    }
    // Out of range: the road below says why.
  }
  const ScannedSymbols scanned = ScanPassword(shiftJisText);
  if (scanned.count != kSymbolCount) {  // 18 to 20 fail too: no truncation
    if (why != nullptr) Explain(scanned, nullptr, *why);
    return std::nullopt;
  }
  MailSymbols symbols;
  std::memcpy(symbols.data(), scanned.values.data(), kSymbolCount);
  const MailFields fields = Unpack(symbols);
  if (!WithinCatalogRanges(fields)) {
    if (why != nullptr) Explain(scanned, &fields, *why);
    return std::nullopt;
  }
  if (why != nullptr) *why = DecodeRefusal{DecodeRefusal::Kind::kNone, kSymbolCount};
  // Every accepted candidate equals the alphabet entry of its symbol, so the echo line of the
  // normalised characters, with a full-width space after the 5th and the 12th, is the rendering.
  // Made in the result's own place: the record is copied once, not twice.
  return std::optional<DecodedMail>(std::in_place, fields, RenderPassword(symbols), symbols);
}

}  // namespace quorvel
