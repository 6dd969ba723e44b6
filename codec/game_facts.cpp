/*
 * Looks up a symbol's two Shift-JIS bytes in the password alphabet and converts them to UTF-8.
 */
#include "codec/game_facts.h"

#include "codec/password_alphabet.h"
#include "text/shift_jis.h"

namespace quorvel {

std::string SymbolUtf8(int32_t symbol) {
  // The table also holds the separator, which is no symbol.
  if (symbol < 0 || symbol >= kSeparatorIndex) return "";
  const char c[] = {static_cast<char>(PasswordAlphabet[symbol].lead), static_cast<char>(PasswordAlphabet[symbol].trail)};
  return Utf8FromShiftJis(std::string_view(c, 2));
}

}  // namespace quorvel
