#include "repair/checksum_balance.h"

#include <algorithm>
#include <numeric>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/password_alphabet.h"

namespace quorvel {
namespace {

// The fields' checksum less the stored one, modulo 256.
uint8_t Difference(const MailSymbols& s) {
  const MailFields f = UnpackMail(s);
  return static_cast<uint8_t>(MailChecksum(f) - f.checksum);
}

}  // namespace

ChecksumBalance::ChecksumBalance() : constant_(Difference(MailSymbols{})) {
  for (int place = 0; place < kSymbolCount; ++place) {
    auto& terms = term_[place];
    auto& starts = start_[place];  // first how many values each term has, one entry on
    MailSymbols s{};
    for (int v = 0; v < kSeparatorIndex; ++v) {
      s[place] = static_cast<uint8_t>(v);
      terms[v] = static_cast<uint8_t>(Difference(s) - constant_);
      ++starts[terms[v] + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());  // then where each term's values begin
    auto& values = values_[place];  // each term's values side by side, ascending
    std::iota(values.begin(), values.end(), uint8_t{0});
    std::stable_sort(values.begin(), values.end(), [&terms](uint8_t a, uint8_t b) { return terms[a] < terms[b]; });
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
