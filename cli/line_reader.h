// Standard input, one line at a time, as soon as each line arrives: a read takes what the system has
// (a typed line, a line from a pipe that stays open), not a full block. From a Windows console
// window it reads what was typed, as UTF-8. Memory stays bounded whatever the input: a line longer
// than kLongestLine is passed over up to its end and reported, never held.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

// Far above any password pasted from a chat or a forum, which is a few hundred bytes at most.
inline constexpr std::size_t kLongestLine = 64 * 1024;

// What the bytes of the input are, as asked for; a byte-order mark at the start decides where there
// is one (UTF-8, UTF-16 LE or BE), and is no part of the first line.
enum class InputEncoding {
  Utf8,
  Cp932,
  Utf16,    // little-endian, as Windows writes it, unless a mark says otherwise
  Utf16Be,
};

// An encoding's name as given on the command line, in any case: utf-8 (utf8), cp932 (shift_jis,
// shift-jis, sjis, windows-31j, ms932), utf-16 (utf16, utf-16le, utf16le), utf-16be (utf16be).
std::optional<InputEncoding> InputEncodingOfName(std::string_view name);

enum class LineKind {
  Text,     // a line, without its "\n" (and without the "\r" of a CR LF line end)
  TooLong,  // a line of more than kLongestLine bytes, passed over; no text
};

class CLineReader {
 public:
  // beforeWait runs before each read that may wait for input, so that what was written about the
  // lines so far reaches its reader first. UTF-16 input is handed out as UTF-8 lines (a unit that is
  // no character, an unpaired surrogate or an odd last byte, as U+FFFD).
  CLineReader(std::FILE* stream, std::function<void()> beforeWait, InputEncoding encoding = InputEncoding::Utf8);
  ~CLineReader();
  CLineReader(const CLineReader&) = delete;
  CLineReader& operator=(const CLineReader&) = delete;

  // The next line. A last line that lacks its "\n" is a line too. The view lasts until the next
  // call. False at the end of input and on a failed read (Failed()).
  bool Next(std::string_view& line, LineKind& kind);

  // True when the lines are UTF-8 whatever the console's encoding: typed into a console window.
  bool TypedIntoConsoleWindow() const { return m_bConsoleWindow; }
  // The encoding of the lines handed out, once the first has been: UTF-16 and a UTF-8 mark give
  // UTF-8, cp932 stays cp932 unless a mark says otherwise.
  InputEncoding LinesEncoding() const;
  // The encoding that the input came in: what was asked for, or what its mark says.
  InputEncoding Source() const { return m_source; }
  // The read failed: errno's value then (0 when the system named no reason).
  bool Failed() const { return m_bFailed; }
  int Error() const { return m_nError; }
  // Whether any byte arrived at all.
  bool AnyInput() const { return m_bAnyInput; }

 private:
  bool Fill();
  // One read into the buffer's free room, through the UTF-16 conversion where the input is UTF-16:
  // what ReadInput returns.
  long Read(char* into, std::size_t room);
  // The first read: looks for a byte-order mark.
  long ReadFirst(char* into, std::size_t room);
  // The carried UTF-16 bytes as UTF-8 into `into`, whole characters only unless the input has ended;
  // the bytes written.
  std::size_t ConvertUtf16(char* into, bool end);

  std::FILE* m_pStream;
  std::function<void()> m_beforeWait;
  // kLongestLine + the "\r\n", and room for one read after it; only the bytes read are ever looked
  // at. The reader's before, when there was one (see the constructor).
  std::unique_ptr<char[]> m_buffer;
  std::size_t m_nStart = 0;    // first byte not yet handed out
  std::size_t m_nEnd = 0;      // end of the bytes read
  std::size_t m_nSearched = 0;  // bytes from m_nStart known to hold no "\n"
  bool m_bEnd = false;
  bool m_bFailed = false;
  int m_nError = 0;
  bool m_bAnyInput = false;
  bool m_bConsoleWindow;
  InputEncoding m_source;
  bool m_bMarkRead = false;       // the first read, with its look for a mark, is done
  std::vector<char> m_raw;        // UTF-16: the bytes read, a byte or a high surrogate carried over
  std::size_t m_nCarried = 0;
};

}  // namespace quorvel
