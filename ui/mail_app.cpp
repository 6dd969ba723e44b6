// The one application object and its start-up: the main dialog, run modally, is the whole program.
#include "ui/mail_app.h"

#include "ui/mail_dlg.h"

CMailApp theApp;

BOOL CMailApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();

  CMailDlg dlg;
  m_pMainWnd = &dlg;
  // Whether the dialog ended with OK, Cancel or could not be made at all, the program ends.
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
