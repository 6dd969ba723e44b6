// Centring a dialog; see center_window.h.
#include "ui/framework/center_window.h"

#include <cstring>

namespace quorvel {

bool TemplateLeavesPlaceToProgram(const void* dialogTemplate, std::size_t size) {
  // DLGTEMPLATEEX: version and signature (WORDs), help id, extended style, style (DWORDs), the
  // control count, then x and y. DLGTEMPLATE: style, extended style, the control count, x and y.
  constexpr std::size_t kExtendedEnd = 22;
  if (dialogTemplate == nullptr || size < kExtendedEnd) return false;
  const auto* bytes = static_cast<const unsigned char*>(dialogTemplate);
  WORD version = 0, signature = 0;
  std::memcpy(&version, bytes, sizeof version);
  std::memcpy(&signature, bytes + 2, sizeof signature);
  const bool extended = version == 1 && signature == 0xFFFF;
  DWORD style = 0;
  short x = 0, y = 0;
  std::memcpy(&style, bytes + (extended ? 12 : 0), sizeof style);
  std::memcpy(&x, bytes + (extended ? 18 : 10), sizeof x);
  std::memcpy(&y, bytes + (extended ? 20 : 12), sizeof y);
  return (style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0 && x == 0 && y == 0;
}

void CenterWindow(HWND window, HWND mainWindow) {
  HWND over = ::GetWindow(window, GW_OWNER);
  // An owner that does not show is nothing to centre over.
  if (over != nullptr && (!::IsWindowVisible(over) || ::IsIconic(over))) over = nullptr;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT centre{};
  if (over != nullptr) {
    ::GetWindowRect(over, &centre);
    ::GetMonitorInfoW(::MonitorFromWindow(over, MONITOR_DEFAULTTONEAREST), &monitor);
  } else {
    ::GetMonitorInfoW(::MonitorFromWindow(mainWindow != nullptr ? mainWindow : window, MONITOR_DEFAULTTOPRIMARY),
                      &monitor);
    centre = monitor.rcWork;
  }
  const RECT& area = monitor.rcWork;
  RECT box{};
  ::GetWindowRect(window, &box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  int left = (centre.left + centre.right) / 2 - width / 2;
  int top = (centre.top + centre.bottom) / 2 - height / 2;
  // A window larger than the area keeps its left and top edges inside it.
  if (left < area.left) {
    left = area.left;
  } else if (left + width > area.right) {
    left = area.right - width;
  }
  if (top < area.top) {
    top = area.top;
  } else if (top + height > area.bottom) {
    top = area.bottom - height;
  }
  ::SetWindowPos(window, nullptr, left, top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quorvel
