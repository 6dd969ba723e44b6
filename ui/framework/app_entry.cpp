// The program's entry point: the wide wWinMain (built with -municode) runs the one application
// object's InitInstance. Kept alone in its file so that only programs that want it link it.
#include "ui/framework/win32.h"

#include "ui/framework/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  // A dialog-based program does all its work inside InitInstance, which returns FALSE; there is
  // no message loop of the application's own to enter.
  app->InitInstance();
  return app->ExitInstance();
}
