// The About box: everything it shows is in its template; OK, Escape and the close box are the
// framework's.
#include "ui/about_dlg.h"

#include "ui/framework/data_exchange.h"
#include "ui/resources/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()
