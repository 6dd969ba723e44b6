// The thin class layer over Win32 in one include: application, windows, dialogs, controls,
// data exchange, painting and the Shift-JIS string.
#pragma once

#include "ui/framework/app.h"
#include "ui/framework/controls.h"
#include "ui/framework/cstring.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/dialog.h"
#include "ui/framework/menu.h"
#include "ui/framework/paint_dc.h"
#include "ui/framework/wnd.h"
