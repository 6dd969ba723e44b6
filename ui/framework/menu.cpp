// CMenu::AppendMenu; see menu.h.
#include "ui/framework/menu.h"

#include "ui/framework/code_page.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  // A separator, a bitmap or an owner-drawn item carries no text (and its pointer is no string).
  if ((flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) != 0 || text == nullptr) {
    return ::AppendMenuW(m_hMenu, flags, id, nullptr);
  }
  return ::AppendMenuW(m_hMenu, flags, id, quorvel::WideFromShiftJis(text).c_str());
}
