// The lenient reading of a typed password: from any Shift-JIS text to the symbol values it shows.
//
// Users type passwords by hand, in ASCII or half-width katakana as often as in full-width, with
// spaces or hyphens between the groups, and with look-alike characters. The scan accepts all of that
// and passes over whatever is not a password character; only the number of symbols found decides.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/mail_fields.h"

namespace quorvel {

// A valid password has 17 symbols; the scan keeps up to 20, so that a text with too many still
// reads as too many.
inline constexpr int kMaxScannedSymbols = 20;

struct ScannedSymbols {
  std::array<uint8_t, kMaxScannedSymbols> values{};  // 0..127, in the order typed
  int count = 0;
};

// Reads whole characters (a lead byte and its trail byte are one character, so nothing ever matches
// at a trail byte) and never reads past the text: a lead byte at the very end is passed over.
ScannedSymbols ScanPassword(std::string_view shiftJisText);

// Every symbol of a text, however many, in the order typed: the same reading without the cap, for
// looking for a password inside a longer text.
std::vector<uint8_t> ScanEverySymbol(std::string_view shiftJisText);

// The characters of a text that the reading passed over although a player meant them, it seems, as
// password characters: in a text that reads as 16 to 18 symbols, a password or one character from
// one, every one but the spaces, hyphens, dashes, long-vowel marks and middle dots typed between
// groups, and control characters. Each once, in the order first typed, in Shift-JIS, an ASCII one
// in its full-width form (「ｙ」 for y), as a message names it.
std::vector<std::string> SkippedCharacters(std::string_view shiftJisText);

// The message that names them, in Shift-JIS: 「ｙは使えない文字なので読み飛ばしました」, several
// joined by 「、」; empty when none was skipped.
std::string SkippedCharactersNote(std::string_view shiftJisText);

// The form a password is shown in, and so most often pasted: 17 characters of the alphabet itself,
// a full-width space after the 5th and the 12th, nothing else. Such a text is its own normalised
// echo line, and its symbols are those the scan reads; true and the symbols for it, false for any
// other text (which the scan still reads).
bool ReadShownForm(std::string_view shiftJisText, MailSymbols& symbols);

}  // namespace quorvel
