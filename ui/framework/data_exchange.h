// Data exchange between a dialog's controls and its members, in both directions.
//
// A dialog's DoDataExchange lists its exchanges once; UpdateData(FALSE) runs them towards the
// controls when the dialog starts, UpdateData(TRUE) towards the members when it ends with OK.
#pragma once

#include "ui/framework/cstring.h"
#include "ui/framework/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

  void Fail() { m_bFailed = true; }
  bool Succeeded() const { return !m_bFailed; }

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;  // TRUE: controls to members

 private:
  bool m_bFailed = false;
};

// Binds a control object to the dialog's control with that id; fails the exchange when there is
// no such control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The text of a control and a string member. Saving drops every character that code page 932
// cannot represent, so that a character the program cannot hold never turns into another one
// (a "?" or a best-fit look-alike) that the text's reader would then take at face value; dropped,
// when given, tells whether it dropped any.
void DDX_Text(CDataExchange* pDX, int id, CString& value, bool* dropped = nullptr);
