// CMenu: a menu handle, here the system menu that the main window extends with its About item.
#pragma once

#include "ui/framework/win32.h"

class CMenu {
 public:
  explicit CMenu(HMENU menu = nullptr) : m_hMenu(menu) {}

  // Appends an item; the text is Shift-JIS and goes to the wide function converted.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);

  HMENU m_hMenu;
};
