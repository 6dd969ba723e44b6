// The look-alike pairs as each symbol's list, made once from the generated table.
#include "repair/look_alike_table.h"

#include <array>

namespace quorvel {
namespace {

struct SymbolTable {
  std::array<LookAlikeSymbols, kSeparatorIndex> of{};
};

// The converter refuses a pair given twice, so each value comes once.
void Add(LookAlikeSymbols& list, uint8_t value) {
  if (list.count < LookAlikeSymbols::kMax) list.values[list.count++] = value;
}

SymbolTable MakeSymbolTable() {
  SymbolTable table;
  for (const CharacterPair& pair : kLookAlikePairs) {
    const int a = AlphabetIndex(pair.first[0], pair.first[1]);
    const int b = AlphabetIndex(pair.second[0], pair.second[1]);
    if (a < 0 || b < 0 || a == kSeparatorIndex || b == kSeparatorIndex) continue;
    Add(table.of[a], static_cast<uint8_t>(b));
    Add(table.of[b], static_cast<uint8_t>(a));
  }
  return table;
}

const SymbolTable& Table() {
  static const SymbolTable table = MakeSymbolTable();
  return table;
}

}  // namespace

const LookAlikeSymbols& LookAlikesOf(uint8_t symbol) { return Table().of[symbol & 0x7F]; }

bool AreLookAlikes(uint8_t a, uint8_t b) {
  const LookAlikeSymbols& list = LookAlikesOf(a);
  for (int i = 0; i < list.count; ++i) {
    if (list.values[i] == b) return true;
  }
  return false;
}

}  // namespace quorvel
