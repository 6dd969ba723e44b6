/*
 * Collects UTF-8 text in one buffer that Flush hands to the console window or to the C stream,
 * converted first for cp932. A full buffer, the end of a record on an interactive stream and the
 * destructor each cause a flush.
 */
#include "cli/output_stream.h"

#include <cerrno>

#include "cli/console_device.h"

namespace quorvel {
namespace {
// Large enough that a million-line run makes few system calls.
constexpr std::size_t kFlushAt = 256 * 1024;
}  // namespace

COutputStream::COutputStream(std::FILE* stream, TextEncoding encoding)
    : m_pStream(stream), m_encoding(encoding), m_bConsoleWindow(IsConsoleWindow(stream)),
      m_bInteractive(IsInteractive(stream)) {}

// The stream must still be open here. A failure at this point reaches nobody, so a caller that
// reports errors flushes first.
COutputStream::~COutputStream() { Flush(); }

void COutputStream::Write(std::string_view utf8) {
  m_strBuffer.append(utf8);
  Written();
}

void COutputStream::Written() {
  if (m_strBuffer.size() >= kFlushAt) Flush();
}

void COutputStream::RecordDone() {
  if (m_bInteractive) Flush();
}

void COutputStream::Fail() {
  if (!m_bFailed) m_nError = errno;
  m_bFailed = true;
}

bool COutputStream::Flush() {
  if (m_bFailed) {
    m_strBuffer.clear();
    return false;
  }
  // Cleared so that Fail does not record a stale value from an earlier call.
  errno = 0;
  if (!m_strBuffer.empty()) {
    if (m_bConsoleWindow) {
      if (!WriteToConsoleWindow(m_pStream, m_strBuffer)) Fail();
    } else {
      std::string_view bytes = m_strBuffer;
      if (m_encoding == TextEncoding::Cp932) {
        m_strConverted = ConsoleFromUtf8(m_strBuffer, m_encoding);
        bytes = m_strConverted;
      }
      if (std::fwrite(bytes.data(), 1, bytes.size(), m_pStream) != bytes.size()) Fail();
    }
    m_strBuffer.clear();
  }
  if (!m_bFailed && std::fflush(m_pStream) != 0) Fail();
  return !m_bFailed;
}

}  // namespace quorvel
