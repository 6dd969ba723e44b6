// Standard input, one line at a time, read in large blocks: bulk runs read a million lines. From a
// Windows console window it reads what was typed, as UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

class CLineReader {
 public:
  explicit CLineReader(std::FILE* stream);

  // The next line without its "\n" (and without the "\r" of a CR LF line end). A last line that
  // lacks its "\n" is a line too. The view lasts until the next call.
  bool Next(std::string_view& line);

  // True when the lines are UTF-8 whatever the console's encoding: typed into a console window.
  bool TypedIntoConsoleWindow() const { return m_bConsoleWindow; }

 private:
  bool Fill();

  std::FILE* m_pStream;
  std::string m_strBlock;
  std::size_t m_nStart = 0;  // first byte not yet handed out
  bool m_bEnd = false;
  bool m_bConsoleWindow;
};

}  // namespace quorvel
