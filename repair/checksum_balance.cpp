#include "repair/checksum_balance.h"

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"

namespace quorvel {
namespace {

// The fields' checksum less the stored one, modulo 256.
uint8_t Difference(const MailSymbols& s) {
  const MailFields f = UnpackMail(s);
  return static_cast<uint8_t>(MailChecksum(f) - f.checksum);
}

}  // namespace

ChecksumBalance::ChecksumBalance() {
  const MailSymbols zero{};
  constant_ = Difference(zero);
  for (int place = 0; place < kSymbolCount; ++place) {
    MailSymbols s{};
    std::array<int, 257> counts{};
    for (int v = 0; v < 128; ++v) {
      s[place] = static_cast<uint8_t>(v);
      term_[place][v] = static_cast<uint8_t>(Difference(s) - constant_);
      ++counts[term_[place][v] + 1];
    }
    for (int t = 0; t < 256; ++t) counts[t + 1] += counts[t];
    for (int t = 0; t <= 256; ++t) start_[place][t] = static_cast<uint8_t>(counts[t]);
    for (int v = 0; v < 128; ++v) values_[place][counts[term_[place][v]]++] = static_cast<uint8_t>(v);
  }
}

uint8_t ChecksumBalance::Of(const MailSymbols& symbols) const {
  unsigned sum = constant_;
  for (int place = 0; place < kSymbolCount; ++place) sum += term_[place][symbols[place]];
  return static_cast<uint8_t>(sum);
}

const ChecksumBalance& ChecksumBalance::Get() {
  static const ChecksumBalance balance;
  return balance;
}

}  // namespace quorvel
