// What the console program writes, caught in memory, for the fuzz targets that run it whole.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_property.h"

namespace quorvel::fuzz {

// A stream in memory that collects what the program writes.
class CCapture {
 public:
  CCapture() : m_pStream(open_memstream(&m_pText, &m_nSize)) { Require(m_pStream != nullptr, "open_memstream"); }
  ~CCapture() {
    if (m_pStream != nullptr) std::fclose(m_pStream);
    std::free(m_pText);
  }
  std::FILE* Stream() const { return m_pStream; }
  std::string Text() {
    std::fclose(m_pStream);
    m_pStream = nullptr;
    return std::string(m_pText, m_nSize);
  }

 private:
  char* m_pText = nullptr;
  std::size_t m_nSize = 0;
  std::FILE* m_pStream;
};

// A stream that reads the text (which must outlive it); the caller closes it.
inline std::FILE* OpenInput(std::string_view text) {
  // fmemopen takes no empty buffer; an empty text is a stream at its end.
  static char nothing = 0;
  std::FILE* in = text.empty() ? fmemopen(&nothing, 1, "r") : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Require(in != nullptr, "fmemopen");
  if (text.empty()) std::fgetc(in);
  return in;
}

}  // namespace quorvel::fuzz
