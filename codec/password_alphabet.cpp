// The password alphabet as a table of characters, and its reverse look-up.
#include "codec/password_alphabet.h"

#include <array>

namespace quorvel {
namespace {

// A 64 Ki-entry reverse table would be faster still, but the lead bytes of the alphabet are only
// 81, 82 and 83, so three rows of 256 answer every look-up in one step.
struct ReverseTable {
  std::array<std::array<int16_t, 256>, 3> index{};
};

constexpr ReverseTable MakeReverseTable() {
  ReverseTable table{};
  for (auto& row : table.index) row.fill(-1);
  for (int v = 0; v < kAlphabetSize; ++v) {
    const auto lead = static_cast<unsigned char>(kPasswordAlphabetText[2 * v]);
    const auto trail = static_cast<unsigned char>(kPasswordAlphabetText[2 * v + 1]);
    table.index[lead - 0x81][trail] = static_cast<int16_t>(v);
  }
  return table;
}

constexpr ReverseTable kReverse = MakeReverseTable();

}  // namespace

constinit const std::array<AlphabetChar, kAlphabetSize> PasswordAlphabet = [] {
  std::array<AlphabetChar, kAlphabetSize> entries{};
  for (int v = 0; v < kAlphabetSize; ++v) {
    entries[v] = {static_cast<unsigned char>(kPasswordAlphabetText[2 * v]),
                  static_cast<unsigned char>(kPasswordAlphabetText[2 * v + 1])};
  }
  return entries;
}();

int AlphabetIndex(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead > 0x83) return -1;
  return kReverse.index[lead - 0x81][trail];
}

}  // namespace quorvel
