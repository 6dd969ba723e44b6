/*
 * Converts text between the console's encoding and the core's Shift-JIS, copying the bytes as they
 * are where the two already agree.
 */
#include "cli/console_text.h"

#include "text/shift_jis.h"

namespace quorvel {

CoreText CoreTextFromConsole(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Cp932) return {std::string(bytes), false, false};
  ShiftJisConversion converted = ShiftJisFromUtf8(bytes);
  return {std::move(converted.text), converted.invalidInput, converted.lostCharacters};
}

void CoreTextFromConsole(std::string_view bytes, TextEncoding encoding, CoreText& into) {
  if (encoding == TextEncoding::Cp932) {
    into.shiftJis.assign(bytes);
    // The reused object still holds the previous line's flags.
    into.invalid = into.lost = false;
    return;
  }
  ShiftJisConversion converted;
  // Lends the old buffer to the conversion, and the second swap takes it back with the new text.
  converted.text.swap(into.shiftJis);
  ShiftJisFromUtf8(bytes, converted);
  into.shiftJis.swap(converted.text);
  into.invalid = converted.invalidInput;
  into.lost = converted.lostCharacters;
}

std::string Utf8FromCore(std::string_view shiftJis) { return Utf8FromShiftJis(shiftJis); }

std::string ConsoleFromUtf8(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(utf8);
  // Characters that Shift-JIS lacks vanish without a sign here.
  return ShiftJisFromUtf8(utf8).text;
}

}  // namespace quorvel
