// DDX_Control and DDX_Text; see data_exchange.h.
#include "ui/framework/data_exchange.h"

#include <string>

#include "ui/framework/code_page.h"
#include "ui/framework/window_text.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // Bound on every exchange: a dialog object can run more than once, and each run has new windows.
  const HWND child = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, id);
  if (child == nullptr) {
    pDX->Fail();
    return;
  }
  control.m_hWnd = child;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value, bool* dropped) {
  const HWND child = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, id);
  if (child == nullptr) {
    pDX->Fail();
    return;
  }
  if (!pDX->m_bSaveAndValidate) {
    ::SetWindowTextW(child, quorvel::WideFromShiftJis(value.View()).c_str());
    return;
  }
  value = quorvel::ShiftJisFromWide(quorvel::WindowTextOf(child), quorvel::Unmappable::kDrop, dropped);
}
