// DDX_Control and DDX_Text; see data_exchange.h.
#include "ui/framework/data_exchange.h"

#include <string>

#include "ui/framework/code_page.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // Bound on every exchange: a dialog object can run more than once, and each run has new windows.
  const HWND child = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, id);
  if (child == nullptr) {
    pDX->Fail();
    return;
  }
  control.m_hWnd = child;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  const HWND child = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, id);
  if (child == nullptr) {
    pDX->Fail();
    return;
  }
  if (!pDX->m_bSaveAndValidate) {
    ::SetWindowTextW(child, quorvel::WideFromShiftJis(value.View()).c_str());
    return;
  }
  const int length = ::GetWindowTextLengthW(child);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = ::GetWindowTextW(child, wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  value = quorvel::ShiftJisFromWide(wide, quorvel::Unmappable::kDrop);
}
