// The checksum as a sum of one term a symbol, for the repair search.
//
// A password is whole only when the checksum of its fields equals the checksum it stores. Every
// checksum term is a multiple or a right shift of a field, and a field is its symbols' bits side by
// side, so the difference of the two checksums (modulo 256) is a constant plus one term for each
// symbol's value, the stored checksum's symbols counting negatively. Changing one symbol then
// changes the balance by the difference of its two terms, and the values that a symbol needs for a
// balance of 0 are one look-up: the search tries only those, not all 128.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "codec/mail_fields.h"
#include "codec/password_alphabet.h"

namespace quorvel {

class ChecksumBalance {
 public:
  // The balance of the symbols: 0 when the stored checksum is that of the fields. Unlike a whole
  // check it holds for any symbols, in or out of the catalogs' ranges.
  uint8_t Of(const MailSymbols& symbols) const;

  // The balance with every symbol 0: each term of a 0 is 0.
  uint8_t Constant() const { return constant_; }

  // What symbol `place` holding `value` adds to the balance.
  uint8_t Term(int place, uint8_t value) const { return term_[place][value]; }

  // The values of symbol `place` whose term is `term`, ascending.
  std::span<const uint8_t> ValuesWithTerm(int place, uint8_t term) const {
    const auto& starts = start_[place];
    return {values_[place].data() + starts[term], static_cast<std::size_t>(starts[term + 1] - starts[term])};
  }

  // Worked out once, from the codec's own unpacking and checksum.
  static const ChecksumBalance& Get();

 private:
  ChecksumBalance();

  uint8_t constant_;
  std::array<std::array<uint8_t, kSeparatorIndex>, kSymbolCount> term_{};    // one entry a symbol value
  std::array<std::array<uint8_t, kSeparatorIndex>, kSymbolCount> values_{};  // each place's values by term
  std::array<std::array<uint8_t, 257>, kSymbolCount> start_{};    // where each term's values begin
};

}  // namespace quorvel
