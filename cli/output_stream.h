// One standard stream, buffered: UTF-8 text in, the console's encoding out. The first write that
// fails is kept: nothing more is written, and the run reports it.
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
  // False once a write has failed (this one or an earlier one).
  bool Flush();

  bool Failed() const { return m_bFailed; }
  // errno of the failed write (0 when the system named no reason).
  int Error() const { return m_nError; }

 private:
  void Fail();

  std::FILE* m_pStream;
  TextEncoding m_encoding;
  bool m_bConsoleWindow;
  bool m_bInteractive;
  bool m_bFailed = false;
  int m_nError = 0;
  std::string m_strBuffer;
  std::string m_strConverted;  // the buffer in Shift-JIS, for --encoding cp932
};

}  // namespace quorvel
