// The one application object and its start-up: the main dialog, run modally, is the whole program.
#include "ui/mail_app.h"

#include "ui/mail_dlg.h"

CMailApp theApp;

namespace {
// The exit status of a run whose main window could not be made or ended by a failure; every other
// run ends with 0.
constexpr int kExitWindowFailed = 1;
}  // namespace

BOOL CMailApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();

  CMailDlg dlg;
  m_pMainWnd = &dlg;
  // Whether the dialog ended with OK, Cancel or could not run, the program ends. OK and Cancel are
  // alike, both the user's ending; a window that could not be made, or that a handler's failure
  // ended (-1), is a failure, and the exit status says so.
  if (dlg.DoModal() == -1) SetExitCode(kExitWindowFailed);
  m_pMainWnd = nullptr;
  return FALSE;
}
