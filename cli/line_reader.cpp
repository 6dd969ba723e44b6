#include "cli/line_reader.h"

#include <cstring>

#include "cli/console_device.h"

namespace quorvel {
namespace {
constexpr std::size_t kBlock = 1 << 20;
}  // namespace

CLineReader::CLineReader(std::FILE* stream) : m_pStream(stream), m_bConsoleWindow(IsConsoleWindow(stream)) {}

bool CLineReader::Fill() {
  if (m_bEnd) return false;
  // Keep the unfinished line, then append a block after it.
  m_strBlock.erase(0, m_nStart);
  m_nStart = 0;
  const std::size_t kept = m_strBlock.size();
  if (m_bConsoleWindow) {
    if (ReadFromConsoleWindow(m_pStream, m_strBlock)) return true;
    m_bEnd = true;
    return false;
  }
  m_strBlock.resize(kept + kBlock);
  const std::size_t got = std::fread(m_strBlock.data() + kept, 1, kBlock, m_pStream);
  m_strBlock.resize(kept + got);
  if (got == 0) m_bEnd = true;
  return got > 0;
}

bool CLineReader::Next(std::string_view& line) {
  std::size_t searchFrom = m_nStart;
  for (;;) {
    const char* begin = m_strBlock.data() + searchFrom;
    const void* end = std::memchr(begin, '\n', m_strBlock.size() - searchFrom);
    if (end != nullptr) {
      const std::size_t stop = static_cast<const char*>(end) - m_strBlock.data();
      line = std::string_view(m_strBlock).substr(m_nStart, stop - m_nStart);
      m_nStart = stop + 1;
      break;
    }
    searchFrom = m_strBlock.size() - m_nStart;  // offset after Fill moves the kept bytes to 0
    if (!Fill()) {
      if (m_nStart == m_strBlock.size()) return false;
      line = std::string_view(m_strBlock).substr(m_nStart);
      m_nStart = m_strBlock.size();
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

}  // namespace quorvel
