// Conversions between UTF-8 and the program's Shift-JIS (code page 932) text, for code that meets
// the outside world in UTF-8: the web page, the console program and the tests.
//
// The tables come from the build's converter (text/cp932_convert.py), so these conversions give the
// very bytes that the build gives the program's own texts. They follow Windows' code page 932: a
// character converts only to its exact code page 932 form, never to a best-fit look-alike ("É" does
// not become "E", which the password reader would take for the symbol "Ｅ"), and of the characters
// that the code page holds twice (NEC and IBM rows) the form that Windows writes.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

struct ShiftJisConversion {
  std::string text;             // the Shift-JIS (code page 932) bytes
  bool lostCharacters = false;  // a character with no code page 932 form was dropped
  bool invalidInput = false;    // the input was not well-formed UTF-8 (its bad bytes were dropped)
};

ShiftJisConversion ShiftJisFromUtf8(std::string_view utf8);
// The same into a conversion that is reused: its text keeps its memory from one call to the next.
void ShiftJisFromUtf8(std::string_view utf8, ShiftJisConversion& into);

// A byte sequence that forms no character becomes U+FFFD: a lead byte with a byte after it that is
// a trail byte but no character in the code page takes that byte with it; a lead byte followed by
// anything else, or at the end, stands alone.
std::string Utf8FromShiftJis(std::string_view shiftJis);

}  // namespace quorvel
