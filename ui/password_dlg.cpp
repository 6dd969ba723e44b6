// The password dialog: one edit, exchanged with m_strPassword; OK and Cancel are the framework's.
#include "ui/password_dlg.h"

#include "ui/framework/data_exchange.h"
#include "ui/resources/resource.h"

CPasswordDlg::CPasswordDlg(CWnd* parent) : CDialog(IDD_PASSWORD_DIALOG, parent) {}

void CPasswordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PASSWORD, m_strPassword, &m_bDroppedCharacters);
}

BOOL CPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  GetDlgItem(IDC_PASSWORD).SetFocus();
  // FALSE: the focus was set here, and the dialog manager must leave it on the edit.
  return FALSE;
}

BEGIN_MESSAGE_MAP(CPasswordDlg, CDialog)
END_MESSAGE_MAP()
