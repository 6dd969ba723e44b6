// CWnd's text, message-box, data-exchange and message-map operations; see wnd.h.
#include "ui/framework/wnd.h"

#include <string>

#include "ui/framework/code_page.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/message_box.h"
#include "ui/framework/window_text.h"

using quorvel::ShiftJisFromWide;
using quorvel::Unmappable;
using quorvel::WideFromShiftJis;

void CWnd::SetWindowText(const char* text) {
  ::SetWindowTextW(m_hWnd, WideFromShiftJis(text != nullptr ? text : "").c_str());
}

void CWnd::GetWindowText(CString& text) const {
  text = ShiftJisFromWide(quorvel::WindowTextOf(m_hWnd), Unmappable::kQuestion);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  return quorvel::ShowMessageBox(m_hWnd, text != nullptr ? text : "", caption, type);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return dx.Succeeded() ? TRUE : FALSE;
}

const MessageMap* CWnd::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, false, nullptr}};
  static const MessageMap map = {nullptr, &entries[0]};
  return &map;
}

namespace {

// A command is code 0 (a menu item, or a button's BN_CLICKED), or code 1 from an accelerator, which
// carries no control handle. A control's notification 1 (CBN_SELCHANGE, EN_SETFOCUS, ...) comes
// with its window in lParam and is no command, even when the control shares a command's id.
bool IsCommand(UINT code, LPARAM lParam) { return code == 0 || (code == 1 && lParam == 0); }

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
  if (entry.message != message) return false;
  if (message != WM_COMMAND) return true;
  const UINT code = HIWORD(wParam);
  const UINT id = LOWORD(wParam);
  if (entry.id != id) return false;
  return entry.anyCommandCode ? IsCommand(code, lParam) : entry.code == code;
}

}  // namespace

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->baseMap ? map->baseMap() : nullptr) {
    for (const MessageMapEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
      if (!Matches(*entry, message, wParam, lParam)) continue;
      bool defaultRequested = false;
      bool* const outer = m_pDefaultRequested;
      m_pDefaultRequested = &defaultRequested;
      const LRESULT value = entry->handler(this, wParam, lParam);
      m_pDefaultRequested = outer;
      if (defaultRequested) return false;
      *result = value;
      return true;
    }
  }
  return false;
}

LRESULT CWnd::Default() {
  // A dialog's default processing is the dialog manager's own (DefDlgProc), which runs when the
  // dialog procedure reports the message as not handled; so this only marks the message.
  if (m_pDefaultRequested != nullptr) *m_pDefaultRequested = true;
  return 0;
}
