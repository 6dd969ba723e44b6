// CDialog: a modal dialog made from a dialog template resource.
//
// DoModal runs DialogBoxParamW with one static dialog procedure for every dialog. The procedure
// keeps `this` in the window's DWLP_USER slot from WM_INITDIALOG on (messages before it, such as
// WM_SETFONT, are left to the dialog manager), dispatches through the class's message map, and
// clears the slot at WM_NCDESTROY. A handler's exception stops there: it is reported to the
// debugger's output and the dialog ends with -1. IDOK and IDCANCEL, whether from buttons, Enter,
// Escape or the close box, reach the base map's OnOK and OnCancel. A dialog whose template places
// it at 0,0, and that its OnInitDialog neither showed nor moved, is centred then (center_window.h):
// the main window on the screen's work area, a dialog over the window that owns it.
#pragma once

#include "ui/framework/win32.h"

#include "ui/framework/wnd.h"

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

  // IDOK, IDCANCEL or the id passed to EndDialog; -1 when the dialog could not be created or a
  // handler failed.
  virtual INT_PTR DoModal();

  // Runs the data exchange towards the controls. TRUE lets the dialog manager give the focus to the
  // first tab stop; a dialog that sets the focus itself returns FALSE.
  virtual BOOL OnInitDialog();

  void EndDialog(int result) { ::EndDialog(m_hWnd, result); }

 protected:
  // The dialog's OK: the data exchange towards the members, then the end with IDOK; a dialog whose
  // exchange fails stays open.
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR InitDialog();

  // The template leaves the dialog's place to the program (TemplateLeavesPlaceToProgram).
  bool m_bCenterAtInit = false;
};
