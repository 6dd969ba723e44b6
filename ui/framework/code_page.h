// Conversions between the program's Shift-JIS (code page 932) text and the UTF-16 of the wide Win32
// functions.
//
// The program never lets Windows pick the process's ANSI code page: with it, Japanese text turns to
// garbage on any system whose locale is not Japanese. Every conversion names code page 932.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

inline constexpr unsigned kShiftJisCodePage = 932;

// Shift-JIS bytes to UTF-16. Bytes that form no character are replaced as the system's conversion
// does; the program's own texts always convert cleanly.
std::wstring WideFromShiftJis(std::string_view shiftJis);

// What becomes of a character that code page 932 cannot represent (an emoji, a rare ideograph, an
// accented Latin letter).
enum class Unmappable {
  kDrop,      // left out, as if it had not been typed
  kQuestion,  // an ASCII "?", which ends a typed number as any non-digit does (text read as a
              // password takes kDrop instead: "?" is one of the password's symbols)
};

// UTF-16 to Shift-JIS, one character (a code point: one unit, or a surrogate pair) at a time. A
// character converts only to its exact code page 932 form, never to a best-fit look-alike: "É"
// must not become "E", which the password reader would take for the symbol "Ｅ". Lone surrogates
// count as unmappable. unmapped, when given, tells whether any character was unmappable.
std::string ShiftJisFromWide(std::wstring_view wide, Unmappable unmappable, bool* unmapped = nullptr);

}  // namespace quorvel
