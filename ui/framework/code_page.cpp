// Code page 932 conversions at the window boundary; see code_page.h.
#include "ui/framework/code_page.h"

#include "ui/framework/win32.h"

#include <cwchar>

namespace quorvel {

std::wstring WideFromShiftJis(std::string_view shiftJis) {
  if (shiftJis.empty()) return {};
  const int length = static_cast<int>(shiftJis.size());
  const int needed = MultiByteToWideChar(kShiftJisCodePage, 0, shiftJis.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(kShiftJisCodePage, 0, shiftJis.data(), length, wide.data(), needed);
  return wide;
}

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The exact code page 932 form of one character, or an empty string when it has none.
// WC_NO_BEST_FIT_CHARS turns look-alike mappings into the default character and the used-default
// flag reports it (WideCharToMultiByte, "dwFlags"); the conversion back then makes sure that the
// bytes stand for the very character we started from, whatever the system's tables do.
std::string ExactShiftJis(const wchar_t* character, int units) {
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int written = WideCharToMultiByte(kShiftJisCodePage, WC_NO_BEST_FIT_CHARS, character, units, bytes,
                                          sizeof bytes, nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return {};
  wchar_t back[4];
  const int backUnits = MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes, written, back, 4);
  if (backUnits != units || std::wmemcmp(back, character, static_cast<std::size_t>(units)) != 0) return {};
  return std::string(bytes, static_cast<std::size_t>(written));
}

}  // namespace

std::string ShiftJisFromWide(std::wstring_view wide, Unmappable unmappable, bool* unmapped) {
  if (unmapped != nullptr) *unmapped = false;
  std::string out;
  out.reserve(wide.size() * 2);
  for (std::size_t i = 0; i < wide.size();) {
    const wchar_t c = wide[i];
    // ASCII is the same in code page 932; most typed text is ASCII, so spare it the calls.
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    int units = 1;
    bool lone = false;
    if (IsHighSurrogate(c)) {
      if (i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) units = 2;
      else lone = true;
    } else if (IsLowSurrogate(c)) {
      lone = true;
    }
    const std::string bytes = lone ? std::string() : ExactShiftJis(wide.data() + i, units);
    if (!bytes.empty()) {
      out += bytes;
    } else {
      if (unmapped != nullptr) *unmapped = true;
      if (unmappable == Unmappable::kQuestion) out.push_back('?');
    }
    i += static_cast<std::size_t>(units);
  }
  return out;
}

}  // namespace quorvel
