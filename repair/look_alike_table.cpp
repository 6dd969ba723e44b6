// The look-alike pairs as each symbol's list, made once from the generated table.
#include "repair/look_alike_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "text/shift_jis.h"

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

// The code point of an alphabet entry that may be a kana, from its UTF-8 form: every kana is three
// bytes, so an entry of two (every entry is two or three) is given U+0000, which is none.
char32_t KanaPointOf(int symbol) {
  const std::string utf8 = Utf8FromShiftJis(
      std::string{static_cast<char>(PasswordAlphabet[symbol].lead), static_cast<char>(PasswordAlphabet[symbol].trail)});
  if (utf8.size() != 3) return U'\0';
  const auto byte = [&utf8](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

// A katakana is its hiragana 0x60 code points on.
struct ScriptTable {
  std::array<uint8_t, kSeparatorIndex> other{};
  std::array<bool, kSeparatorIndex> hiragana{};
};

ScriptTable MakeScriptTable() {
  ScriptTable table;
  table.other.fill(kNoOtherScript);
  std::array<char32_t, kSeparatorIndex> points{};
  for (int v = 0; v < kSeparatorIndex; ++v) points[v] = KanaPointOf(v);
  for (int v = 0; v < kSeparatorIndex; ++v) {
    if (points[v] < U'ぁ' || points[v] > U'ゖ') continue;
    const auto katakana = std::find(points.begin(), points.end(), points[v] + 0x60);
    if (katakana == points.end()) continue;
    const auto w = static_cast<uint8_t>(katakana - points.begin());
    table.other[v] = w;
    table.other[w] = static_cast<uint8_t>(v);
    table.hiragana[v] = true;
  }
  return table;
}

const ScriptTable& Scripts() {
  static const ScriptTable table = MakeScriptTable();
  return table;
}

}  // namespace

uint8_t OtherScriptOf(uint8_t symbol) { return Scripts().other[symbol & 0x7F]; }

bool IsHiragana(uint8_t symbol) { return Scripts().hiragana[symbol & 0x7F]; }

const LookAlikeSymbols& LookAlikesOf(uint8_t symbol) { return Table().of[symbol & 0x7F]; }

bool AreLookAlikes(uint8_t a, uint8_t b) {
  const LookAlikeSymbols& list = LookAlikesOf(a);
  for (int i = 0; i < list.count; ++i) {
    if (list.values[i] == b) return true;
  }
  return false;
}

}  // namespace quorvel
