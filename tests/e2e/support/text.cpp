// Explicit code page conversions, never through the process's ANSI code page, which differs between
// the LANG=C and the LANG=ja_JP runs.
#include "tests/e2e/support/text.h"

#include <windows.h>

#include <stdexcept>

namespace quorvel::e2e {
namespace {

constexpr UINT kShiftJis = 932;

std::string FromWide(UINT codePage, DWORD flags, std::wstring_view text) {
  if (text.empty()) return {};
  BOOL usedDefault = FALSE;
  // WC_NO_BEST_FIT_CHARS and the default-character flag make a missing character visible instead
  // of silently turning it into a look-alike (which would hide a wrong expected text). UTF-8 takes
  // neither argument.
  BOOL* usedDefaultArg = codePage == CP_UTF8 ? nullptr : &usedDefault;
  int size = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr,
                                 0, nullptr, usedDefaultArg);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, usedDefaultArg);
  if (size == 0 || usedDefault) throw std::runtime_error("text has no code page 932 form");
  return out;
}

}  // namespace

std::string ToCodePage932(std::wstring_view text) {
  return FromWide(kShiftJis, WC_NO_BEST_FIT_CHARS, text);
}

std::wstring FromCodePage932(std::string_view bytes) {
  if (bytes.empty()) return {};
  int size = MultiByteToWideChar(kShiftJis, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(kShiftJis, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), size);
  return out;
}

std::string ToUtf8(std::wstring_view text) { return FromWide(CP_UTF8, 0, text); }

std::wstring WithCrLf(std::wstring_view text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace quorvel::e2e
