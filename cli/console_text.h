// Text between the console and the core. The core works on Shift-JIS; the console speaks UTF-8
// unless --encoding cp932 asks for Shift-JIS bytes on both sides.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

enum class TextEncoding { Utf8, Cp932 };

struct CoreText {
  std::string shiftJis;
  bool invalid = false;  // the bytes were not valid UTF-8 (Shift-JIS bytes are taken as they come)
  bool lost = false;     // a character that Shift-JIS lacks was dropped
};

// Characters that Shift-JIS lacks are dropped and said so: the password reader passes over foreign
// characters anyway, and a catalog name with one matches no row.
CoreText CoreTextFromConsole(std::string_view bytes, TextEncoding encoding);
// The same into a text that is reused, for a bulk run: it keeps its memory from one line to the next.
void CoreTextFromConsole(std::string_view bytes, TextEncoding encoding, CoreText& into);

// The form a password is shown in, typed in UTF-8: 17 characters of its alphabet with the separator
// after the 5th and the 12th, nothing else. True and its Shift-JIS in shiftJis (the same bytes that
// CoreTextFromConsole gives, with nothing for the reading to pass over), false for any other text,
// which then takes the general conversion. Most lines of a bulk run are such a text, copied from
// where a password is shown, and the general conversion is most of what reading one costs.
bool ShownPasswordFromUtf8(std::string_view utf8, std::string& shiftJis);

// True when bytes that are not UTF-8 are whole characters of code page 932.
bool ReadsAsCodePage932(std::string_view bytes);

// The UTF-8 of a core text.
std::string Utf8FromCore(std::string_view shiftJis);

// Bytes given to the program (in encoding), quoted for a message that a terminal shows: between
// double quotes, UTF-8, with a quote or backslash escaped by a backslash and every control
// character (C0, DEL, C1) and every byte that is no character of the encoding as \xHH or \u{HHHH},
// so that nothing quoted can move the cursor or change colours.
std::string QuotedForMessage(std::string_view bytes, TextEncoding encoding);
// The same without the quotes, for a file's name before ":LINE:".
std::string EscapedForMessage(std::string_view bytes, TextEncoding encoding);

// UTF-8 to what the console is given: itself, or its Shift-JIS form.
std::string ConsoleFromUtf8(std::string_view utf8, TextEncoding encoding);

}  // namespace quorvel
