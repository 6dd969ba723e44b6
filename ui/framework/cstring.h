// CString: the program's string, Shift-JIS (code page 932) bytes.
//
// Every text of the program, its catalogs and the codec's output are Shift-JIS, and the codec
// compares bytes, so the string holds bytes; the conversion to UTF-16 happens only at the window
// boundary (code_page.h). Searches work on whole characters, by the program's lead-byte rule
// (text/shift_jis_char.h), and a match never starts at a trail byte.
#pragma once

#include "ui/framework/win32.h"

#include <string>
#include <string_view>
#include <utility>

class CString {
 public:
  CString() = default;
  // Implicit, so that literals and the codec's std::string results pass where a CString is taken.
  CString(const char* text) : m_bytes(text != nullptr ? text : "") {}
  CString(std::string_view text) : m_bytes(text) {}
  CString(std::string text) : m_bytes(std::move(text)) {}

  int GetLength() const { return static_cast<int>(m_bytes.size()); }
  bool IsEmpty() const { return m_bytes.empty(); }
  void Empty() { m_bytes.clear(); }

  // Zero-terminated, for the calls that take a C string.
  operator const char*() const { return m_bytes.c_str(); }
  std::string_view View() const { return m_bytes; }
  const std::string& Bytes() const { return m_bytes; }

  CString& operator+=(std::string_view text) {
    m_bytes += text;
    return *this;
  }
  friend CString operator+(CString left, std::string_view right) { return left += right; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
  friend bool operator==(const CString& a, const char* b) { return a.m_bytes == (b != nullptr ? b : ""); }

  // Replaces every occurrence of a text by another, scanning whole characters; the number of
  // replacements.
  int Replace(std::string_view oldText, std::string_view newText);

  // Loads a string resource of the application's module; false (and empty) when there is none.
  BOOL LoadString(UINT id);

 private:
  std::string m_bytes;
};
