// Message boxes in a font with Japanese glyphs where the system's has none; see message_box_font.h.
#include "ui/framework/message_box_font.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/framework/dialog_font.h"
#include "ui/framework/window_text.h"

namespace quorvel {
namespace {

// The message text of a box made by MessageBox.
constexpr int kMessageTextId = 0xFFFF;
// The face the program's dialog templates name.
constexpr const wchar_t* kTemplateFace = L"ＭＳ Ｐゴシック";

// The box being opened on this thread, innermost first (a box can open inside another's modal loop).
thread_local CMessageBoxFont* t_current = nullptr;

bool HasEveryGlyph(HDC dc, HFONT font, const std::wstring& text) {
  const HGDIOBJ old = ::SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  const DWORD done = ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                        GGI_MARK_NONEXISTING_GLYPHS);
  ::SelectObject(dc, old);
  if (done == GDI_ERROR) return true;  // nothing known: leave the box as it is
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Line ends and tabs are laid out, not drawn.
    if (glyphs[i] == 0xFFFF && text[i] != L'\n' && text[i] != L'\r' && text[i] != L'\t') return false;
  }
  return true;
}

// The size the text needs in the font, laid out as the box lays it out.
SIZE TextSize(HDC dc, HFONT font, const std::wstring& text, UINT prefixFlag) {
  const HGDIOBJ old = ::SelectObject(dc, font);
  RECT rect{0, 0, ::GetSystemMetrics(SM_CXSCREEN) * 3 / 4, 0};
  ::DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefixFlag);
  ::SelectObject(dc, old);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT RectInParent(HWND control, HWND parent) {
  RECT rect{};
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

CMessageBoxFont::CMessageBoxFont()
    : m_hHook(::SetWindowsHookExW(WH_CBT, &CMessageBoxFont::Hook, nullptr, ::GetCurrentThreadId())),
      m_pOuter(t_current) {
  t_current = this;
}

CMessageBoxFont::~CMessageBoxFont() {
  t_current = m_pOuter;
  if (m_hHook != nullptr) ::UnhookWindowsHookEx(m_hHook);
  if (m_hFont != nullptr) ::DeleteObject(m_hFont);
}

LRESULT CALLBACK CMessageBoxFont::Hook(int code, WPARAM wParam, LPARAM lParam) {
  // The box is laid out by the time it is first activated, and not yet drawn.
  if (code == HCBT_ACTIVATE && t_current != nullptr && t_current->m_hFont == nullptr) {
    const auto box = reinterpret_cast<HWND>(wParam);
    wchar_t className[8] = {};
    if (::GetClassNameW(box, className, 8) > 0 && std::wstring(className) == L"#32770" &&
        ::GetDlgItem(box, kMessageTextId) != nullptr) {
      t_current->Fit(box);
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void CMessageBoxFont::Fit(HWND box) {
  const HWND textControl = ::GetDlgItem(box, kMessageTextId);
  const std::wstring text = WindowTextOf(textControl);
  const auto systemFont = reinterpret_cast<HFONT>(::SendMessageW(textControl, WM_GETFONT, 0, 0));
  LOGFONTW logFont{};
  if (text.empty() || systemFont == nullptr || ::GetObjectW(systemFont, sizeof logFont, &logFont) == 0) return;
  const HDC dc = ::GetDC(box);
  if (dc == nullptr) return;
  if (!HasEveryGlyph(dc, systemFont, text)) {
    const std::wstring face = DialogFaceFor(kTemplateFace);
    if (face.size() < LF_FACESIZE) {
      face.copy(logFont.lfFaceName, face.size());
      logFont.lfFaceName[face.size()] = L'\0';
      logFont.lfCharSet = DEFAULT_CHARSET;
      m_hFont = ::CreateFontIndirectW(&logFont);
    }
  }
  if (m_hFont != nullptr && !HasEveryGlyph(dc, m_hFont, text)) {
    ::DeleteObject(m_hFont);
    m_hFont = nullptr;
  }
  if (m_hFont == nullptr) {
    ::ReleaseDC(box, dc);
    return;
  }
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(textControl, GWL_STYLE));
  const UINT prefixFlag = (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
  const SIZE needed = TextSize(dc, m_hFont, text, prefixFlag);
  ::ReleaseDC(box, dc);

  // The text grows right and down; the buttons below it move down, and stay centred.
  RECT textRect = RectInParent(textControl, box);
  const int grownX = std::max<int>(0, needed.cx - (textRect.right - textRect.left));
  const int grownY = std::max<int>(0, needed.cy - (textRect.bottom - textRect.top));
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[8] = {};
    ::GetClassNameW(child, className, 8);
    if (child == textControl) {
      ::SetWindowPos(child, nullptr, 0, 0, textRect.right - textRect.left + grownX,
                     textRect.bottom - textRect.top + grownY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (_wcsicmp(className, L"Button") == 0) {
      const RECT button = RectInParent(child, box);
      ::SetWindowPos(child, nullptr, button.left + grownX / 2, button.top + grownY, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      continue;
    }
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
  }
  RECT frame{};
  ::GetWindowRect(box, &frame);
  ::SetWindowPos(box, nullptr, frame.left - grownX / 2, frame.top - grownY / 2, frame.right - frame.left + grownX,
                 frame.bottom - frame.top + grownY, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quorvel
