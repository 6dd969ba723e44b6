// Clipboard access from the driver's process. Wine's clipboard manager (the process that mirrors
// the clipboard to X11) opens the clipboard for a moment after each change, so opening is retried.
#include "tests/e2e/support/clipboard.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "tests/e2e/support/deadline.h"

namespace quorvel::e2e {
namespace {

// Reads and fills the system clipboard, one whole operation per open. Each reading or writing
// function opens it through a scope object, so it is closed again on return and on a throw; an
// open that keeps failing until the step timeout throws. ClipboardHold uses the same retrying open
// but closes only in its destructor.
void OpenWithRetry() {
  if (!WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) {
    throw std::runtime_error("cannot open the clipboard");
  }
}

struct OpenClipboardScope {
  OpenClipboardScope() { OpenWithRetry(); }
  ~OpenClipboardScope() { CloseClipboard(); }
};

template <typename Char>
std::optional<std::basic_string<Char>> ReadString(UINT format) {
  // The handle stays the clipboard's property, so it is never freed here and the text must be
  // copied out before the scope closes.
  HANDLE data = GetClipboardData(format);
  if (!data) return std::nullopt;
  const auto* chars = static_cast<const Char*>(GlobalLock(data));
  if (!chars) return std::nullopt;
  // The capacity counts whole characters: a 6-byte block holds three 2-byte wchar_t, and an odd
  // last byte is ignored.
  size_t capacity = GlobalSize(data) / sizeof(Char);
  size_t length = 0;
  while (length < capacity && chars[length] != 0) ++length;  // never past the block
  std::basic_string<Char> out(chars, length);
  GlobalUnlock(data);
  return out;
}

}  // namespace

ClipboardContents ReadClipboard() {
  OpenClipboardScope open;
  ClipboardContents contents;
  contents.text = ReadString<char>(CF_TEXT);
  contents.unicode = ReadString<wchar_t>(CF_UNICODETEXT);
  if (HANDLE data = GetClipboardData(CF_LOCALE)) {
    if (const auto* lcid = static_cast<const LCID*>(GlobalLock(data))) {
      contents.locale = *lcid;
      GlobalUnlock(data);
    }
  }
  return contents;
}

void PutOnClipboard(std::wstring_view text) {
  OpenClipboardScope open;
  EmptyClipboard();
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) throw std::runtime_error("GlobalAlloc failed");
  auto* chars = static_cast<wchar_t*>(GlobalLock(block));
  std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
  chars[text.size()] = L'\0';
  GlobalUnlock(block);
  // On success the system owns the block, and freeing it would break the clipboard; only a refused
  // block is still ours to free.
  if (!SetClipboardData(CF_UNICODETEXT, block)) {
    GlobalFree(block);
    throw std::runtime_error("SetClipboardData failed");
  }
}

ClipboardHold::ClipboardHold() { OpenWithRetry(); }

ClipboardHold::~ClipboardHold() { CloseClipboard(); }

}  // namespace quorvel::e2e
