// The control classes the form uses: drop-down lists, edits, labels and up-downs.
//
// Each is a CWnd bound to its control by DDX_Control, with the control's messages as members.
#pragma once

#include "ui/framework/win32.h"

#include "ui/framework/cstring.h"
#include "ui/framework/wnd.h"

class CComboBox : public CWnd {
 public:
  int GetCount() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)); }
  int GetCurSel() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)); }
  // Selects a row without raising CBN_SELCHANGE, which only the user's own choice sends.
  int SetCurSel(int row) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row))); }
  // Appends a Shift-JIS row; the list's index of the new row, or CB_ERR / CB_ERRSPACE.
  int AddString(const char* text);
  // The text of a row; empty for a row that does not exist.
  void GetLBText(int row, CString& text) const;
};

class CEdit : public CWnd {};

class CStatic : public CWnd {};

class CSpinButtonCtrl : public CWnd {
 public:
  // The 32-bit range message only: UDM_SETRANGE's 16-bit halves cannot hold every range.
  void SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
  }
};
