// A message box whose text the system's message font cannot show.
//
// The system lays out and draws its message boxes in its own message font. A system that is not
// set up for Japanese (a Wine in LANG=C without font substitutes) has no Japanese glyphs in it, and
// the box shows boxes. While a CMessageBoxFont lives, a message box that the thread opens and whose
// text that font lacks glyphs for gets the dialogs' Japanese font (dialog_font.h) on its text and
// buttons, and grows to fit the text in it. Anywhere else the box stays the system's own.
#pragma once

#include "ui/framework/win32.h"

namespace quorvel {

class CMessageBoxFont {
 public:
  CMessageBoxFont();
  CMessageBoxFont(const CMessageBoxFont&) = delete;
  CMessageBoxFont& operator=(const CMessageBoxFont&) = delete;
  ~CMessageBoxFont();

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  void Fit(HWND box);

  HHOOK m_hHook;
  HFONT m_hFont = nullptr;
  CMessageBoxFont* m_pOuter;
};

}  // namespace quorvel
