#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/console_device.h"

namespace quorvel {
namespace {
// One read takes at most this much; a bulk run from a file makes few system calls with it.
constexpr std::size_t kReadSize = 64 * 1024;
// An unfinished line may be kLongestLine bytes and the "\r" of a CR LF line end.
constexpr std::size_t kLongestKept = kLongestLine + 1;
constexpr std::size_t kBufferBytes = kLongestKept + kReadSize;

// The buffer of the reader before, kept for the next: a program reads its input once, but a test or
// a fuzzer makes a reader for every run, and 128 KB made afresh (and filled, or mapped and unmapped)
// each time cost most of a short run.
thread_local std::unique_ptr<char[]> t_spareBuffer;

std::unique_ptr<char[]> TakeBuffer() {
  if (t_spareBuffer) return std::move(t_spareBuffer);
  return std::make_unique_for_overwrite<char[]>(kBufferBytes);
}

}  // namespace

CLineReader::CLineReader(std::FILE* stream, std::function<void()> beforeWait, InputEncoding encoding)
    : m_pStream(stream), m_beforeWait(std::move(beforeWait)), m_buffer(TakeBuffer()),
      m_bConsoleWindow(IsConsoleWindow(stream)), m_source(m_bConsoleWindow ? InputEncoding::Utf8 : encoding),
      m_bMarkRead(m_bConsoleWindow) {}

CLineReader::~CLineReader() { t_spareBuffer = std::move(m_buffer); }

std::optional<InputEncoding> InputEncodingOfName(std::string_view name) {
  struct Name {
    std::string_view name;
    InputEncoding encoding;
  };
  static constexpr Name kNames[] = {
      {"utf-8", InputEncoding::Utf8},        {"utf8", InputEncoding::Utf8},
      {"cp932", InputEncoding::Cp932},       {"shift_jis", InputEncoding::Cp932},
      {"shift-jis", InputEncoding::Cp932},   {"sjis", InputEncoding::Cp932},
      {"windows-31j", InputEncoding::Cp932}, {"ms932", InputEncoding::Cp932},
      {"utf-16", InputEncoding::Utf16},      {"utf16", InputEncoding::Utf16},
      {"utf-16le", InputEncoding::Utf16},    {"utf16le", InputEncoding::Utf16},
      {"utf-16be", InputEncoding::Utf16Be},  {"utf16be", InputEncoding::Utf16Be},
  };
  std::string lower(name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (const Name& n : kNames) {
    if (n.name == lower) return n.encoding;
  }
  return std::nullopt;
}

InputEncoding CLineReader::LinesEncoding() const {
  return m_source == InputEncoding::Cp932 ? InputEncoding::Cp932 : InputEncoding::Utf8;
}

namespace {

bool IsUtf16(InputEncoding encoding) { return encoding == InputEncoding::Utf16 || encoding == InputEncoding::Utf16Be; }

// A code point as UTF-8.
char* PutUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | c >> 6);
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | c >> 12);
    *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | c >> 18);
    *out++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

long CLineReader::ReadFirst(char* into, std::size_t room) {
  m_bMarkRead = true;
  // No more than UTF-16's conversion could hand out into the room, should the mark say UTF-16.
  const long got = ReadInput(m_pStream, into, room / 3 * 2, m_bConsoleWindow);
  if (got <= 0) return got;
  const auto at = [into](int i) { return static_cast<unsigned char>(into[i]); };
  std::size_t mark = 0;
  if (got >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    m_source = InputEncoding::Utf8, mark = 3;
  } else if (got >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
    m_source = InputEncoding::Utf16, mark = 2;
  } else if (got >= 2 && at(0) == 0xFE && at(1) == 0xFF) {
    m_source = InputEncoding::Utf16Be, mark = 2;
  }
  if (IsUtf16(m_source)) {
    m_raw.assign(into + mark, into + got);
    m_nCarried = m_raw.size();
    return Read(into, room);
  }
  std::memmove(into, into + mark, static_cast<std::size_t>(got) - mark);
  if (got == static_cast<long>(mark)) return ReadInput(m_pStream, into, room, m_bConsoleWindow);  // the mark alone
  return got - static_cast<long>(mark);
}

std::size_t CLineReader::ConvertUtf16(char* into, bool end) {
  const bool bigEndian = m_source == InputEncoding::Utf16Be;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(m_raw[i]);
    const auto b = static_cast<unsigned char>(m_raw[i + 1]);
    return bigEndian ? static_cast<char32_t>(a << 8 | b) : static_cast<char32_t>(b << 8 | a);
  };
  char* out = into;
  std::size_t i = 0;
  while (i + 2 <= m_nCarried) {
    const char32_t u = unit(i);
    char32_t code = u;
    std::size_t units = 1;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 4 > m_nCarried && !end) break;  // its pair may come with the next read
      const char32_t low = i + 4 <= m_nCarried ? unit(i + 2) : 0;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        units = 2;
      } else {
        code = kReplacement;
      }
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      code = kReplacement;
    }
    out = PutUtf8(out, code);
    i += 2 * units;
  }
  if (end && i < m_nCarried) {  // an odd last byte
    out = PutUtf8(out, kReplacement);
    i = m_nCarried;
  }
  // Nothing may be carried at all (a mark with no text after it): memmove takes no null pointer.
  if (m_nCarried > i) std::memmove(m_raw.data(), m_raw.data() + i, m_nCarried - i);
  m_nCarried -= i;
  return static_cast<std::size_t>(out - into);
}

long CLineReader::Read(char* into, std::size_t room) {
  if (!m_bMarkRead) return ReadFirst(into, room);
  if (!IsUtf16(m_source)) return ReadInput(m_pStream, into, room, m_bConsoleWindow);
  for (;;) {
    // What was carried over first, without waiting: a mark's read may have brought whole lines.
    const std::size_t converted = ConvertUtf16(into, false);
    if (converted > 0) return static_cast<long>(converted);
    // A unit gives at most 3 bytes of UTF-8, a pair 4; at most 3 bytes are carried.
    const std::size_t rawRoom = (room - 8) / 3 * 2;
    m_raw.resize(m_nCarried + rawRoom);
    const long got = ReadInput(m_pStream, m_raw.data() + m_nCarried, rawRoom, false);
    if (got < 0) return got;
    if (got == 0) return static_cast<long>(ConvertUtf16(into, true));
    m_nCarried += static_cast<std::size_t>(got);
  }
}

bool CLineReader::Fill() {
  if (m_bEnd) return false;
  // Keep the unfinished line at the front: there is then room for a whole read after it.
  if (m_nStart > 0) {
    std::memmove(m_buffer.get(), m_buffer.get() + m_nStart, m_nEnd - m_nStart);
    m_nEnd -= m_nStart;
    m_nStart = 0;
  }
  if (m_beforeWait) m_beforeWait();
  for (;;) {
    const long got = Read(m_buffer.get() + m_nEnd, kBufferBytes - m_nEnd);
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
    const char* const from = m_buffer.get() + m_nStart + m_nSearched;
    const void* const end = std::memchr(from, '\n', m_nEnd - m_nStart - m_nSearched);
    if (end != nullptr) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(end) - m_buffer.get());
      line = std::string_view(m_buffer.get() + m_nStart, stop - m_nStart);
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
      line = std::string_view(m_buffer.get() + m_nStart, m_nEnd - m_nStart);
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
