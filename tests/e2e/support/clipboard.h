// The clipboard as another program sees it: the text in each format that a program pasting it asks
// for (the system makes a format that was not put there from one that was).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::e2e {

struct ClipboardContents {
  std::optional<std::string> text;      // CF_TEXT: bytes, up to the NUL
  std::optional<std::wstring> unicode;  // CF_UNICODETEXT, up to the NUL
  std::optional<LCID> locale;           // CF_LOCALE
};

ClipboardContents ReadClipboard();

// Empties the clipboard and puts `text` on it as CF_UNICODETEXT only.
void PutOnClipboard(std::wstring_view text);

// Keeps the clipboard open, as a program that is busy with it does, until destroyed.
class ClipboardHold {
 public:
  ClipboardHold();
  ~ClipboardHold();
  ClipboardHold(const ClipboardHold&) = delete;
  ClipboardHold& operator=(const ClipboardHold&) = delete;
};

}  // namespace quorvel::e2e
