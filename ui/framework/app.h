// CWinApp: the one application object, and the global accessors that go with it.
//
// The program defines one global object of a class derived from CWinApp; the entry point
// (app_entry.cpp) calls its InitInstance, which runs the main dialog. The application's name is
// the executable's file name without its extension: it is the caption of every message box given
// no caption of its own.
#pragma once

#include "ui/framework/win32.h"

#include <string>

#include "ui/framework/wnd.h"

class CWinApp {
 public:
  CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp();

  // FALSE ends the program once it returns.
  virtual BOOL InitInstance() { return FALSE; }
  // The process's exit status, asked once InitInstance has returned: 0 unless the program said
  // otherwise with SetExitCode.
  virtual int ExitInstance() { return m_nExitCode; }

  // An icon resource of the application at the system's large icon size.
  HICON LoadIcon(UINT id) const;

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance;

 protected:
  void SetExitCode(int code) { m_nExitCode = code; }

  // Controls have drawn themselves in three dimensions since Windows 95; nothing to switch on.
  BOOL Enable3dControls() { return TRUE; }

 private:
  int m_nExitCode = 0;
};

// The application object, or null before it is constructed (and in programs without one).
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The module whose resources the program uses: the executable itself.
HINSTANCE AfxGetResourceHandle();
// The executable's file name without its extension.
const std::wstring& AfxGetAppName();
// The program hosts no embedded controls of other components; nothing to set up.
inline void AfxEnableControlContainer() {}
