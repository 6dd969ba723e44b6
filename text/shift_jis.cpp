// UTF-8 to and from code page 932 through the generated tables; see shift_jis.h.
#include "text/shift_jis.h"

#include <array>
#include <cstdint>

#include "text/shift_jis_tables.h"

namespace quorvel {
namespace {

namespace tables = shift_jis_tables;

constexpr char32_t kReplacement = 0xFFFD;

// The code page 932 form of every BMP code point (kNone where there is none), spread out once from
// the sorted table: a search per character would cost more than the rest of a conversion, and the
// console program converts a million passwords in a run.
struct FormsByCodePoint {
  std::array<uint16_t, 0x10000> forms;
  FormsByCodePoint() {
    forms.fill(tables::kNone);
    for (std::size_t i = 0; i < tables::kFromCodePointCount; ++i) {
      forms[tables::kFromCodePoint[i].codePoint] = tables::kFromCodePoint[i].bytes;
    }
  }
};

const FormsByCodePoint& Forms() {
  static const FormsByCodePoint table;
  return table;
}

// The code page 932 form of a code point beyond ASCII, or kNone: by a table that the caller fetched
// once for a whole text.
uint16_t FormOf(const FormsByCodePoint& table, char32_t codePoint) {
  return codePoint > 0xFFFF ? tables::kNone : table.forms[codePoint];
}

// One UTF-8 sequence at text[at], whose first byte is beyond ASCII: its code point and length, or a
// length of the bad bytes to drop (the longest start of a well-formed sequence, at least one byte)
// with ok false.
struct Utf8Sequence {
  char32_t codePoint{};
  std::size_t length = 1;
  bool ok = false;
};

Utf8Sequence ReadUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b = byte(at);
  std::size_t length;
  char32_t codePoint;
  // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    codePoint = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    codePoint = b & 0x0F;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    codePoint = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {.length = i};
    const unsigned char c = byte(at + i);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return {.length = i};
    codePoint = codePoint << 6 | (c & 0x3F);
  }
  return {.codePoint = codePoint, .length = length, .ok = true};
}

// Writes the UTF-8 of a BMP code point at out and returns the end.
char* PutUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | cp >> 6);
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | cp >> 12);
    *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

}  // namespace

// Both directions write into a string sized for the longest result and cut it to length after:
// a UTF-8 character never gives more Shift-JIS bytes than it has, and a Shift-JIS byte never more
// than three bytes of UTF-8. Growing the string a byte at a time cost most of a conversion.

ShiftJisConversion ShiftJisFromUtf8(std::string_view utf8) {
  ShiftJisConversion result;
  ShiftJisFromUtf8(utf8, result);
  return result;
}

void ShiftJisFromUtf8(std::string_view utf8, ShiftJisConversion& into) {
  into.lostCharacters = false;
  into.invalidInput = false;
  const FormsByCodePoint& table = Forms();
  into.text.resize(utf8.size());
  char* out = into.text.data();
  const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = begin + utf8.size();
  for (const unsigned char* p = begin; p < end;) {
    const unsigned b = *p;
    if (b < 0x80) {
      *out++ = static_cast<char>(b);
      ++p;
      continue;
    }
    char32_t codePoint;
    // Most of what is typed beyond ASCII is three bytes long (kana, full-width forms): those with a
    // lead byte that allows any continuation (E1-EC, EE, EF) are read here; the rest, and every
    // malformed sequence, by the general reader.
    if (b - 0xE1u <= 0xEFu - 0xE1u && b != 0xEDu && end - p >= 3 && ((p[1] ^ 0x80u) | (p[2] ^ 0x80u)) < 0x40u) {
      codePoint = static_cast<char32_t>((b & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu));
      p += 3;
    } else {
      const Utf8Sequence s = ReadUtf8(utf8, static_cast<std::size_t>(p - begin));
      p += s.length;
      if (!s.ok) {
        into.invalidInput = true;
        continue;
      }
      codePoint = s.codePoint;
    }
    const uint16_t form = FormOf(table, codePoint);
    if (form == tables::kNone) {
      into.lostCharacters = true;
    } else if (form > 0xFF) {
      *out++ = static_cast<char>(form >> 8);
      *out++ = static_cast<char>(form & 0xFF);
    } else {
      *out++ = static_cast<char>(form);
    }
  }
  into.text.resize(static_cast<std::size_t>(out - into.text.data()));
}

std::string Utf8FromShiftJis(std::string_view shiftJis) {
  std::string text(shiftJis.size() * 3, '\0');
  char* out = text.data();
  for (std::size_t at = 0; at < shiftJis.size();) {
    const auto b = static_cast<unsigned char>(shiftJis[at++]);
    char32_t cp = tables::kSingleByte[b];
    if (cp == tables::kLead) {
      if (at < shiftJis.size() && IsTrailByte(static_cast<unsigned char>(shiftJis[at]))) {
        const auto trail = static_cast<unsigned char>(shiftJis[at++]);
        cp = tables::kDoubleByte[tables::LeadIndex(b)][trail - tables::kFirstTrail];
      } else {
        cp = tables::kNone;
      }
    }
    out = PutUtf8(out, cp == tables::kNone ? kReplacement : cp);
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace quorvel
