#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

#include "cli/console_device.h"

namespace quorvel {
namespace {
// One read takes at most this much; a bulk run from a file makes few system calls with it.
constexpr std::size_t kReadSize = 64 * 1024;
// An unfinished line may be kLongestLine bytes and the "\r" of a CR LF line end.
constexpr std::size_t kLongestKept = kLongestLine + 1;
}  // namespace

CLineReader::CLineReader(std::FILE* stream, std::function<void()> beforeWait)
    : m_pStream(stream), m_beforeWait(std::move(beforeWait)), m_buffer(kLongestKept + kReadSize),
      m_bConsoleWindow(IsConsoleWindow(stream)) {}

bool CLineReader::Fill() {
  if (m_bEnd) return false;
  // Keep the unfinished line at the front: there is then room for a whole read after it.
  if (m_nStart > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_nStart, m_nEnd - m_nStart);
    m_nEnd -= m_nStart;
    m_nStart = 0;
  }
  if (m_beforeWait) m_beforeWait();
  for (;;) {
    const long got = ReadInput(m_pStream, m_buffer.data() + m_nEnd, m_buffer.size() - m_nEnd, m_bConsoleWindow);
    if (got > 0) {
      m_nEnd += static_cast<std::size_t>(got);
      m_bAnyInput = true;
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    m_bEnd = true;
    if (got < 0) {
      m_bFailed = true;
      m_nError = errno;
    }
    return false;
  }
}

bool CLineReader::Next(std::string_view& line, LineKind& kind) {
  bool passingOver = false;  // inside a line too long to keep: its bytes are dropped as they come
  for (;;) {
    const char* const from = m_buffer.data() + m_nStart + m_nSearched;
    const void* const end = std::memchr(from, '\n', m_nEnd - m_nStart - m_nSearched);
    if (end != nullptr) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(end) - m_buffer.data());
      line = std::string_view(m_buffer.data() + m_nStart, stop - m_nStart);
      m_nStart = stop + 1;
      m_nSearched = 0;
      break;
    }
    m_nSearched = m_nEnd - m_nStart;
    if (passingOver || m_nSearched > kLongestKept) {
      passingOver = true;
      m_nStart = m_nEnd = m_nSearched = 0;
    }
    if (!Fill()) {
      if (m_bFailed) return false;
      if (!passingOver && m_nStart == m_nEnd) return false;
      line = std::string_view(m_buffer.data() + m_nStart, m_nEnd - m_nStart);
      m_nStart = m_nEnd;
      m_nSearched = 0;
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  kind = passingOver || line.size() > kLongestLine ? LineKind::TooLong : LineKind::Text;
  if (kind == LineKind::TooLong) line = {};
  return true;
}

}  // namespace quorvel
