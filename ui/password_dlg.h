// CPasswordDlg: the one-line text entry (template 130) of the analysis command.
#pragma once

#include "ui/framework/cstring.h"
#include "ui/framework/dialog.h"

class CPasswordDlg : public CDialog {
 public:
  explicit CPasswordDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // The text as typed, set when the dialog ends with OK; empty otherwise. Characters that Shift-JIS
  // lacks are left out of it, and m_bDroppedCharacters says whether there were any.
  CString m_strPassword;
  bool m_bDroppedCharacters = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
