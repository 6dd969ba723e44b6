// Fuzz target: everything a typed password reaches without a window. Any bytes go through the scan,
// decoding and the range checks; an accepted password must then hold up as a whole: its fields lie
// in range, its echo line is itself a password of the same mission, creation from its record reads
// back unchanged, and the report built with the catalog names has its fourteen lines. A refused text
// gets the reason of the check that failed.
//
// Written against the libFuzzer entry point, so that any driver can run it: AFL++'s driver for
// fuzzing, and the replay program for the committed corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_scan.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using quorvel::fuzz::Require;

bool WithinWidth(int32_t value, int width) { return value >= 0 && value < (int32_t{1} << width); }

void CheckAccepted(const quorvel::DecodedMail& decoded) {
  using namespace quorvel;
  const MailFields& f = decoded.fields;
  Require(WithinCatalogRanges(f), "an accepted record names rows that do not exist");
  namespace w = field_width;
  Require(WithinWidth(f.specialFlag, w::kSpecialFlag) && WithinWidth(f.rewardArea, w::kRewardArea) &&
              WithinWidth(f.mailText, w::kMailText) && WithinWidth(f.mailId, w::kMailId) &&
              WithinWidth(f.floor, w::kFloor) && WithinWidth(f.checksum, w::kChecksum),
          "an unchecked field lies outside its width");
  Require(decoded.echoLine.size() == kPasswordBytes, "the echo line is not 19 double-byte characters");

  const auto again = DecodeMail(decoded.echoLine);
  Require(again && again->fields == f && again->echoLine == decoded.echoLine,
          "the echo line does not read back as the same mission");

  MailFields created = f;
  created.specialFlag = 0;  // creation never writes it
  created.checksum = MailChecksum(created);
  const auto back = DecodeMail(RenderPassword(EncodeMail(created)));
  Require(back && back->fields == created, "creation from the record does not read back");

  const std::string report = FormatMailReport(f, decoded.echoLine, CatalogRowTexts(f));
  Require(std::count(report.begin(), report.end(), '\n') == 14 && report.back() == '\n',
          "the report is not fourteen lines");
  Require(report.compare(0, decoded.echoLine.size() + 1, std::string(decoded.echoLine.View()) + "\n") == 0,
          "the report does not open with the echo line");
}

 // The reason given for a refusal is the check that failed, and asking for it changes nothing.
void CheckReason(std::string_view typed, bool accepted) {
  using namespace quorvel;
  using Kind = DecodeRefusal::Kind;
  DecodeRefusal why;
  why.kind = Kind::kOutOfRange;  // overwritten whatever the outcome
  const auto decoded = DecodeMail(typed, &why);
  Require(decoded.has_value() == accepted, "asking for the reason changed the outcome");
  Require((why.kind == Kind::kNone) == accepted, "a reason for an accepted text, or none for a refused one");
  Require(why.kind != Kind::kTooFewSymbols || why.symbols < kSymbolCount, "too few, but 17 or more symbols");
  Require(why.kind != Kind::kTooManySymbols || (why.symbols > kSymbolCount && why.symbols <= kMaxScannedSymbols),
          "too many, but not 18 to 20 symbols");
  Require(why.kind != Kind::kOutOfRange ||
              (why.symbols == kSymbolCount && why.field != nullptr && why.value > why.highest && why.highest >= 0),
          "out of range, but no field beyond its rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size: AFL++ hands over its larger shared buffer, where a read past
  // the text would go unnoticed; here AddressSanitizer stops it.
  const std::vector<char> text(data, data + size);
  const std::string_view typed(text.data(), text.size());
  const auto decoded = quorvel::DecodeMail(typed);
  if (decoded) CheckAccepted(*decoded);
  CheckReason(typed, decoded.has_value());
  return 0;
}
