// CopyTextToClipboard against the system clipboard: the three formats of one copy, and a clipboard
// that another thread holds open, which must fail the copy, leave the clipboard as it was and leak
// none of the blocks.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <cstring>
#include <string>
#include <thread>

#include "tests/support/shift_jis_text.h"
#include "ui/clipboard.h"

namespace quorvel {
namespace {

// A plain window to own the clipboard, as the main dialog does in the program.
class OwnerWindow {
 public:
  OwnerWindow() : m_hwnd(CreateWindowExW(0, L"STATIC", L"owner", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) {}
  ~OwnerWindow() { DestroyWindow(m_hwnd); }
  HWND Get() const { return m_hwnd; }

 private:
  HWND m_hwnd;
};

// The clipboard's content in one format, read as the given type; empty when it has none.
template <typename Char>
std::basic_string<Char> ReadFormat(UINT format) {
  std::basic_string<Char> content;
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(10);
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* bytes = static_cast<const Char*>(GlobalLock(data))) {
      content.assign(bytes);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return content;
}

LCID ReadLocale() {
  LCID locale = 0;
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(10);
  if (HANDLE data = GetClipboardData(CF_LOCALE)) {
    if (const void* bytes = GlobalLock(data)) {
      std::memcpy(&locale, bytes, sizeof locale);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return locale;
}

// The process's committed private memory. PagefileUsage is that figure on Windows and under Wine,
// which leaves PrivateUsage at 0.
SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

TEST(Clipboard, PutsTheTextInShiftJisUtf16AndJapaneseLocale) {
  OwnerWindow owner;
  const std::string report = Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００\r\n目的：私を助けて\r\nフロア：3\r\n");
  ASSERT_TRUE(CopyTextToClipboard(owner.Get(), report));

  EXPECT_EQ(ReadFormat<char>(CF_TEXT), report);
  EXPECT_EQ(ReadFormat<wchar_t>(CF_UNICODETEXT), L"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００\r\n目的：私を助けて\r\nフロア：3\r\n");
  EXPECT_EQ(ReadLocale(), LCID{0x0411});
  EXPECT_EQ(GetClipboardOwner(), owner.Get());
}

TEST(Clipboard, FailsWholeWhileAnotherThreadHoldsItOpen) {
  OwnerWindow owner;
  ASSERT_TRUE(CopyTextToClipboard(owner.Get(), "before"));

  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    // The clipboard opened by a thread is closed to every other thread until it closes it.
    const bool open = OpenClipboard(nullptr) != FALSE;
    SetEvent(opened);
    WaitForSingleObject(release, 10000);
    if (open) CloseClipboard();
  });
  WaitForSingleObject(opened, 10000);

  // Big enough that a leaked block of each try would show plainly in the process's private bytes.
  const std::string big(16 * 1024 * 1024, 'A');
  const SIZE_T before = PrivateBytes();
  constexpr int kTries = 4;
  for (int i = 0; i < kTries; ++i) EXPECT_FALSE(CopyTextToClipboard(owner.Get(), big));
  const SIZE_T after = PrivateBytes();

  SetEvent(release);
  holder.join();
  CloseHandle(opened);
  CloseHandle(release);

  // Each try allocates 16 MiB of CF_TEXT and 32 MiB of CF_UNICODETEXT: a leak would add 192 MiB.
  EXPECT_LT(after, before + big.size()) << "private bytes grew from " << before << " to " << after;
  EXPECT_EQ(ReadFormat<char>(CF_TEXT), "before");
}

}  // namespace
}  // namespace quorvel
