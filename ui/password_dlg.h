// CPasswordDlg: the one-line text entry (template 130) of the analysis command.
#pragma once

#include "ui/framework/cstring.h"
#include "ui/framework/dialog.h"

class CPasswordDlg : public CDialog {
 public:
  explicit CPasswordDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // The text as typed, set when the dialog ends with OK; empty otherwise.
  CString m_strPassword;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
