// Standard input, one line at a time, as soon as each line arrives: a read takes what the system has
// (a typed line, a line from a pipe that stays open), not a full block. From a Windows console
// window it reads what was typed, as UTF-8. Memory stays bounded whatever the input: a line longer
// than kLongestLine is passed over up to its end and reported, never held.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace quorvel {

// Far above any password pasted from a chat or a forum, which is a few hundred bytes at most.
inline constexpr std::size_t kLongestLine = 64 * 1024;

enum class LineKind {
  Text,     // a line, without its "\n" (and without the "\r" of a CR LF line end)
  TooLong,  // a line of more than kLongestLine bytes, passed over; no text
};

class CLineReader {
 public:
  // beforeWait runs before each read that may wait for input, so that what was written about the
  // lines so far reaches its reader first.
  CLineReader(std::FILE* stream, std::function<void()> beforeWait);

  // The next line. A last line that lacks its "\n" is a line too. The view lasts until the next
  // call. False at the end of input and on a failed read (Failed()).
  bool Next(std::string_view& line, LineKind& kind);

  // True when the lines are UTF-8 whatever the console's encoding: typed into a console window.
  bool TypedIntoConsoleWindow() const { return m_bConsoleWindow; }
  // The read failed: errno's value then (0 when the system named no reason).
  bool Failed() const { return m_bFailed; }
  int Error() const { return m_nError; }
  // Whether any byte arrived at all.
  bool AnyInput() const { return m_bAnyInput; }

 private:
  bool Fill();

  std::FILE* m_pStream;
  std::function<void()> m_beforeWait;
  std::vector<char> m_buffer;  // kLongestLine + the "\r\n", and room for one read after it
  std::size_t m_nStart = 0;    // first byte not yet handed out
  std::size_t m_nEnd = 0;      // end of the bytes read
  std::size_t m_nSearched = 0;  // bytes from m_nStart known to hold no "\n"
  bool m_bEnd = false;
  bool m_bFailed = false;
  int m_nError = 0;
  bool m_bAnyInput = false;
  bool m_bConsoleWindow;
};

}  // namespace quorvel
