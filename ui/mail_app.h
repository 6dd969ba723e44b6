// CMailApp: the application object. It runs the main dialog and ends the program with it.
#pragma once

#include "ui/framework/app.h"

class CMailApp : public CWinApp {
 public:
  BOOL InitInstance() override;
};
