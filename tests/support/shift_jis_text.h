// Shift-JIS test inputs written as UTF-8: Sjis(u8"メール") is the code page 932 bytes of "メール".
//
// Tests state their texts as people read them and get the bytes that the program works on from the
// same tables that the build's converter makes. A text with no code page 932 form is a mistake in
// the test, so it throws rather than quietly losing characters.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/shift_jis.h"

namespace quorvel {

inline std::string Sjis(std::u8string_view utf8) {
  const std::string_view bytes(reinterpret_cast<const char*>(utf8.data()), utf8.size());
  ShiftJisConversion converted = ShiftJisFromUtf8(bytes);
  if (converted.lostCharacters || converted.invalidInput) {
    throw std::invalid_argument("a test text with no code page 932 form: " + std::string(bytes));
  }
  return std::move(converted.text);
}

// UTF-8 bytes as a narrow string, for comparing with what Utf8FromShiftJis gives.
inline std::string Utf8(std::u8string_view utf8) {
  return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

}  // namespace quorvel
