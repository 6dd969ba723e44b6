// CWnd: a window handle with the operations the program uses, its message map and data exchange.
//
// Texts cross into and out of windows through the wide (W) functions, converted from and to
// Shift-JIS with code page 932 (code_page.h), so the program shows the same on every Windows locale.
// A CWnd does not own its window: dialogs end their windows themselves, and controls die with them.
#pragma once

#include "ui/framework/win32.h"

#include "ui/framework/cstring.h"
#include "ui/framework/menu.h"
#include "ui/framework/message_map.h"

class CDataExchange;

class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}
  CWnd(const CWnd&) = default;
  CWnd& operator=(const CWnd&) = default;
  virtual ~CWnd() = default;

  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  void SetFocus() { ::SetFocus(m_hWnd); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  HICON SetIcon(HICON icon, BOOL bigIcon) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
  }

  // The window's text. Reading converts each character that code page 932 lacks into "?", which
  // ends a typed number as any other non-digit would; see DDX_Text for text read as a password.
  void SetWindowText(const char* text);
  void GetWindowText(CString& text) const;

  // The child with the given id, as a handle wrapper (null when there is none).
  CWnd GetDlgItem(int id) const { return CWnd(::GetDlgItem(m_hWnd, id)); }

  CMenu GetSystemMenu(BOOL revert) const { return CMenu(::GetSystemMenu(m_hWnd, revert)); }

  // A modal message box owned by this window; with no caption, the application's name.
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

  // Data exchange between the controls and the members: false when a control could not be bound.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // Runs the message map on one message. True when a handler took it, which then wrote its result;
  // false when no entry matches or the handler asked for the default processing (Default).
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

  virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

  HWND m_hWnd = nullptr;

 protected:
  static const MessageMap* GetThisMessageMap();

  // From inside a handler: leave the current message to the system's default processing.
  LRESULT Default();

  virtual void DoDataExchange(CDataExchange* /*pDX*/) {}

 private:
  // Set by Default() while a handler runs; each dispatch keeps its own, since handlers that run
  // modal loops see nested messages.
  bool* m_pDefaultRequested = nullptr;
};
