#include "cli/output_stream.h"

#include "cli/console_device.h"

namespace quorvel {
namespace {
// Large enough that a million-line run makes few system calls.
constexpr std::size_t kFlushAt = 256 * 1024;
}  // namespace

COutputStream::COutputStream(std::FILE* stream, TextEncoding encoding)
    : m_pStream(stream), m_encoding(encoding), m_bConsoleWindow(IsConsoleWindow(stream)),
      m_bInteractive(IsInteractive(stream)) {
  m_strBuffer.reserve(kFlushAt + 4096);
}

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

void COutputStream::Flush() {
  if (!m_strBuffer.empty()) {
    if (m_bConsoleWindow) {
      WriteToConsoleWindow(m_pStream, m_strBuffer);
    } else if (m_encoding == TextEncoding::Utf8) {
      std::fwrite(m_strBuffer.data(), 1, m_strBuffer.size(), m_pStream);
    } else {
      const std::string converted = ConsoleFromUtf8(m_strBuffer, m_encoding);
      std::fwrite(converted.data(), 1, converted.size(), m_pStream);
    }
    m_strBuffer.clear();
  }
  std::fflush(m_pStream);
}

}  // namespace quorvel
