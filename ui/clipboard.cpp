// CopyTextToClipboard: allocate, lock and fill every block, then open, unlock, empty and set; see
// clipboard.h. The blocks are held by RAII objects until the clipboard accepts them.
#include "ui/clipboard.h"

#include <cstring>
#include <string>

#include "ui/framework/code_page.h"

namespace quorvel {
namespace {

// A movable global memory block, freed unless it was handed to the clipboard.
class GlobalBlock {
 public:
  explicit GlobalBlock(std::size_t bytes) : m_handle(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes)) {}
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  ~GlobalBlock() {
    if (m_handle != nullptr) ::GlobalFree(m_handle);
  }

  HGLOBAL Get() const { return m_handle; }
  // After SetClipboardData succeeded, the system owns the block.
  void Release() { m_handle = nullptr; }

 private:
  HGLOBAL m_handle;
};

// A block locked for filling; unlocked by Unlock or at the latest when this object ends, before
// the block itself is freed.
class LockedBlock {
 public:
  explicit LockedBlock(const GlobalBlock& block)
      : m_handle(block.Get()), m_data(m_handle != nullptr ? ::GlobalLock(m_handle) : nullptr) {}
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  ~LockedBlock() { Unlock(); }

  // Copies the bytes in; false when the block could not be locked.
  bool Fill(const void* bytes, std::size_t size) {
    if (m_data == nullptr) return false;
    std::memcpy(m_data, bytes, size);
    return true;
  }
  void Unlock() {
    if (m_data != nullptr) ::GlobalUnlock(m_handle);
    m_data = nullptr;
  }

 private:
  HGLOBAL m_handle;
  void* m_data;
};

// The clipboard, open for as long as this object lives.
class OpenedClipboard {
 public:
  // Under Wine the clipboard manager holds the clipboard for a moment after each change, and
  // another program may be reading it; try for about 100 ms before giving up, as Wine's own
  // clipboard tests do.
  explicit OpenedClipboard(HWND owner) {
    for (int attempt = 0; attempt < 10 && !m_open; ++attempt) {
      if (attempt > 0) ::Sleep(10);
      m_open = ::OpenClipboard(owner) != FALSE;
    }
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (m_open) ::CloseClipboard();
  }
  bool IsOpen() const { return m_open; }

 private:
  bool m_open = false;
};

bool Give(UINT format, GlobalBlock& block) {
  if (::SetClipboardData(format, block.Get()) == nullptr) return false;
  block.Release();
  return true;
}

}  // namespace

bool CopyTextToClipboard(HWND owner, std::string_view shiftJisText) {
  const std::string text(shiftJisText);  // with its NUL
  const std::wstring wide = WideFromShiftJis(text);
  const LCID japanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT);  // 0x0411

  GlobalBlock ansiBlock(text.size() + 1);
  GlobalBlock wideBlock((wide.size() + 1) * sizeof(wchar_t));
  GlobalBlock localeBlock(sizeof japanese);
  LockedBlock ansiData(ansiBlock);
  LockedBlock wideData(wideBlock);
  LockedBlock localeData(localeBlock);
  if (!ansiData.Fill(text.c_str(), text.size() + 1) || !wideData.Fill(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)) ||
      !localeData.Fill(&japanese, sizeof japanese)) {
    return false;
  }

  OpenedClipboard clipboard(owner);
  if (!clipboard.IsOpen()) return false;
  // A block must be unlocked before the clipboard takes it (SetClipboardData, "hMem").
  ansiData.Unlock();
  wideData.Unlock();
  localeData.Unlock();
  if (!::EmptyClipboard()) return false;
  if (Give(CF_TEXT, ansiBlock) && Give(CF_UNICODETEXT, wideBlock) && Give(CF_LOCALE, localeBlock)) return true;
  // A half-set clipboard would give other programs a text in one format and not the other; empty
  // it again, which also frees the blocks it already took.
  ::EmptyClipboard();
  return false;
}

}  // namespace quorvel
