#include "cli/console_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <memory>

#include "codec/mail_fields.h"
#include "codec/password_alphabet.h"
#include "text/shift_jis.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// The length of the UTF-8 sequence at the start of text and its code point; 0 where the bytes are
// no character (a stray or missing continuation, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8Sequence(std::string_view text, char32_t& code) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendHex(std::string& out, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string QuotedForMessage(std::string_view bytes, TextEncoding encoding) {
  return '"' + EscapedForMessage(bytes, encoding) + '"';
}

std::string EscapedForMessage(std::string_view bytes, TextEncoding encoding) {
  std::string out;
  while (!bytes.empty()) {
    std::size_t length = 0;
    char32_t code = 0;
    std::string character;
    if (encoding == TextEncoding::Cp932) {
      length = CodePage932CharLength(bytes, 0);
      character = length != 0 ? Utf8FromShiftJis(bytes.substr(0, length)) : std::string();
      // A byte the code page has no character for comes back as U+FFFD or not at all.
      if (character.empty() || character == "\xEF\xBF\xBD") length = 0;
      code = length == 1 ? static_cast<unsigned char>(bytes[0]) : 0x100;
    } else {
      length = Utf8Sequence(bytes, code);
      character.assign(bytes.substr(0, length));
    }
    if (length == 0) {
      out += "\\x";
      AppendHex(out, static_cast<unsigned char>(bytes[0]), 2);
      bytes.remove_prefix(1);
      continue;
    }
    if (code < 0x20 || code == 0x7F) {
      out += "\\x";
      AppendHex(out, static_cast<unsigned>(code), 2);
    } else if (code >= 0x80 && code <= 0x9F) {
      out += "\\u{";
      AppendHex(out, static_cast<unsigned>(code), 4);
      out += '}';
    } else {
      if (code == '"' || code == '\\') out += '\\';
      out += character;
    }
    bytes.remove_prefix(length);
  }
  return out;
}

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

namespace {

// Each symbol character of the alphabet by the last two bytes of its UTF-8, which is three bytes for
// every one: its Shift-JIS and its UTF-8 lead byte, so that a character is told by one look-up and
// one comparison. The separator's three bytes are kept apart, as it stands only in its two places.
struct ShownAlphabet {
  struct Symbol {
    char shiftJis[2];
    uint16_t lead;  // kLeadMark | the UTF-8 lead byte; 0 where no symbol ends in these two bytes
  };
  static constexpr uint16_t kLeadMark = 0x100;
  std::array<Symbol, 0x10000> symbol{};
  unsigned char separator[3] = {};
  bool complete = true;  // false: some symbol is not three bytes, or two end alike; then none is read here

  ShownAlphabet() {
    for (int index = 0; index < kAlphabetSize; ++index) {
      const char character[] = {static_cast<char>(PasswordAlphabet[index].lead),
                                static_cast<char>(PasswordAlphabet[index].trail)};
      const std::string utf8 = Utf8FromShiftJis(std::string_view(character, 2));
      char32_t code = 0;
      if (utf8.size() != 3 || Utf8Sequence(utf8, code) != 3) {
        complete = false;
        continue;
      }
      const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
      if (index == kSeparatorIndex) {
        std::copy(bytes, bytes + 3, separator);
        continue;
      }
      Symbol& s = symbol[static_cast<std::size_t>(bytes[1] << 8 | bytes[2])];
      if (s.lead != 0 && s.lead != (kLeadMark | bytes[0])) complete = false;
      s = {{character[0], character[1]}, static_cast<uint16_t>(kLeadMark | bytes[0])};
    }
  }
};

constexpr std::size_t kShownCharacters = kSymbolCount + 2;
constexpr std::size_t kSeparatorsAt[] = {5, 13};  // groups of 5, 7 and 5

}  // namespace

bool ShownPasswordFromUtf8(std::string_view utf8, std::string& shiftJis) {
  static const std::unique_ptr<const ShownAlphabet> alphabet = std::make_unique<const ShownAlphabet>();
  if (utf8.size() != 3 * kShownCharacters || !alphabet->complete) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  for (const std::size_t at : kSeparatorsAt) {
    if (std::memcmp(p + 3 * at, alphabet->separator, 3) != 0) return false;
  }
  char bytes[2 * kShownCharacters];
  // The separators' places first, then each group's symbols with no test of place in the loop.
  unsigned missing = 0;  // nonzero once a character is no symbol
  const auto symbols = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const unsigned char* c = p + 3 * i;
      const ShownAlphabet::Symbol& s = alphabet->symbol[static_cast<std::size_t>(c[1] << 8 | c[2])];
      missing |= s.lead ^ (ShownAlphabet::kLeadMark | c[0]);
      std::memcpy(bytes + 2 * i, s.shiftJis, 2);
    }
  };
  symbols(0, kSeparatorsAt[0]);
  symbols(kSeparatorsAt[0] + 1, kSeparatorsAt[1]);
  symbols(kSeparatorsAt[1] + 1, kShownCharacters);
  if (missing != 0) return false;
  for (const std::size_t at : kSeparatorsAt) {
    bytes[2 * at] = static_cast<char>(PasswordAlphabet[kSeparatorIndex].lead);
    bytes[2 * at + 1] = static_cast<char>(PasswordAlphabet[kSeparatorIndex].trail);
  }
  shiftJis.assign(bytes, sizeof bytes);
  return true;
}

bool ReadsAsCodePage932(std::string_view bytes) {
  // The conversion marks every byte sequence that forms no character with U+FFFD.
  return Utf8FromShiftJis(bytes).find("\xEF\xBF\xBD") == std::string::npos;
}

std::string Utf8FromCore(std::string_view shiftJis) { return Utf8FromShiftJis(shiftJis); }

std::string ConsoleFromUtf8(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(utf8);
  // Characters that Shift-JIS lacks vanish without a sign here.
  return ShiftJisFromUtf8(utf8).text;
}

}  // namespace quorvel
