// WindowTextOf; see window_text.h.
#include "ui/framework/window_text.h"

namespace quorvel {

std::wstring WindowTextOf(HWND window) {
  // The length can be an overestimate for some controls (GetWindowTextLengthW, "Remarks"); what
  // GetWindowTextW copied is the text.
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace quorvel
