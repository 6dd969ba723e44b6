// One standard stream, buffered: UTF-8 text in, the console's encoding out.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/console_text.h"

namespace quorvel {

class COutputStream {
 public:
  COutputStream(std::FILE* stream, TextEncoding encoding);
  ~COutputStream();
  COutputStream(const COutputStream&) = delete;
  COutputStream& operator=(const COutputStream&) = delete;

  // UTF-8 text; it reaches the stream at the latest on Flush.
  void Write(std::string_view utf8);
  // The buffer that Write fills, for writers that append to it directly; call Written afterwards.
  std::string& Buffer() { return m_strBuffer; }
  void Written();
  // The end of a record: shown at once where someone watches, else when the buffer is full.
  void RecordDone();
  void Flush();

 private:
  std::FILE* m_pStream;
  TextEncoding m_encoding;
  bool m_bConsoleWindow;
  bool m_bInteractive;
  std::string m_strBuffer;
};

}  // namespace quorvel
