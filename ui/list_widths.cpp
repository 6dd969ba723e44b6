// Open-list widths and the tips of cut-off rows; see list_widths.h.
#include "ui/list_widths.h"

#include <algorithm>
#include <string>

#include "ui/framework/code_page.h"

namespace quorvel {
namespace {

// Measures texts in a window's own font.
class TextMeter {
 public:
  explicit TextMeter(HWND window) : m_hWnd(window), m_hDC(::GetDC(window)) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    m_hOldFont = m_hDC != nullptr && font != nullptr ? ::SelectObject(m_hDC, font) : nullptr;
  }
  TextMeter(const TextMeter&) = delete;
  TextMeter& operator=(const TextMeter&) = delete;
  ~TextMeter() {
    if (m_hDC == nullptr) return;
    if (m_hOldFont != nullptr) ::SelectObject(m_hDC, m_hOldFont);
    ::ReleaseDC(m_hWnd, m_hDC);
  }

  int Width(const std::wstring& text) const {
    SIZE size{};
    if (m_hDC == nullptr || !::GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
  }

 private:
  HWND m_hWnd;
  HDC m_hDC;
  HGDIOBJ m_hOldFont;
};

std::wstring RowText(HWND list, int row) {
  const LRESULT length = ::SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == CB_ERR || length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

// The list box draws a row a few pixels in from its edges; the open list's frame and scroll bar
// take the rest.
constexpr int kRowMargins = 8;

}  // namespace

void OpenAsWideAsWidestRow(CComboBox& list, std::span<const char* const> rows) {
  const TextMeter meter(list.m_hWnd);
  int widest = 0;
  for (const char* row : rows) widest = std::max(widest, meter.Width(WideFromShiftJis(row)));
  RECT box{};
  ::GetWindowRect(list.m_hWnd, &box);
  const int needed =
      widest + kRowMargins + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
  list.SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max<int>(needed, box.right - box.left)));
}

bool CListTips::Create(HWND dialog) {
  m_hTips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
  if (m_hTips == nullptr) return false;
  // The tip shows a row as the list does, in the dialog's font: the system's tooltip font may have
  // no Japanese glyphs (a Wine not set up for Japanese).
  ::SendMessageW(m_hTips, WM_SETFONT, static_cast<WPARAM>(::SendMessageW(dialog, WM_GETFONT, 0, 0)), FALSE);
  return true;
}

void CListTips::Add(CComboBox& list) {
  if (m_hTips == nullptr) return;
  // The tool is the list's window itself, whose mouse messages the tooltip reads by subclassing it.
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ::GetParent(list.m_hWnd);
  tool.uId = reinterpret_cast<UINT_PTR>(list.m_hWnd);
  tool.lpszText = const_cast<wchar_t*>(L"");
  ::SendMessageW(m_hTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  Update(list);
}

void CListTips::Update(CComboBox& list) {
  if (m_hTips == nullptr) return;
  std::wstring text;
  const int row = list.GetCurSel();
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (row != CB_ERR && ::GetComboBoxInfo(list.m_hWnd, &info)) {
    text = RowText(list.m_hWnd, row);
    const TextMeter meter(list.m_hWnd);
    // The closed box draws its row inside rcItem, a pixel or two in from its edges.
    if (meter.Width(text) + 4 <= info.rcItem.right - info.rcItem.left) text.clear();
  }
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = ::GetParent(list.m_hWnd);
  tool.uId = reinterpret_cast<UINT_PTR>(list.m_hWnd);
  tool.lpszText = text.data();
  ::SendMessageW(m_hTips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  // A tip already on screen keeps the text it was shown with: take it down, so that it never names
  // a row that is no longer chosen. It comes back with the new text when the mouse next rests there.
  ::SendMessageW(m_hTips, TTM_POP, 0, 0);
}

}  // namespace quorvel
