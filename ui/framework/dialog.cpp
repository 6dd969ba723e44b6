// CDialog's modal run, its dialog procedure and the framework's OK and Cancel; see dialog.h.
#include "ui/framework/dialog.h"

#include <exception>
#include <string>
#include <vector>

#include "ui/framework/app.h"
#include "ui/framework/center_window.h"
#include "ui/framework/code_page.h"
#include "ui/framework/dialog_font.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// Templates with up-downs, and tooltips, need the common control classes registered before they
// are made (InitCommonControlsEx); once per process is enough.
void RegisterCommonControls() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  (void)registered;
}

// Messages whose result a dialog procedure returns itself instead of through DWLP_MSGRESULT
// (DialogProc, "Return value").
bool ReturnsResultDirectly(UINT message) {
  switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
      return true;
    default:
      return false;
  }
}

// Called from a catch block: tells a debugger (or DebugView) which message's handler failed, and why.
void ReportEscapedException(UINT message) noexcept {
  try {
    wchar_t head[80];
    wsprintfW(head, L"quorvel: the handler of message 0x%04X failed", message);
    std::wstring text = head;
    try {
      throw;
    } catch (const std::exception& e) {
      text += L": " + quorvel::WideFromShiftJis(e.what());
    } catch (...) {
    }
    text += L"\n";
    OutputDebugStringW(text.c_str());
  } catch (...) {
    OutputDebugStringW(L"quorvel: a handler failed\n");
  }
}

}  // namespace

INT_PTR CDialog::DoModal() {
  RegisterCommonControls();
  // A dialog given no parent is owned by the application's main window, so that it is modal to it.
  HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
  if (m_pParentWnd == nullptr) {
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main != this) owner = main->m_hWnd;
  }
  const HINSTANCE instance = AfxGetResourceHandle();
  m_bCenterAtInit = false;
  // A system without the template's font gets a copy of the template that names a Japanese font it
  // has (dialog_font.h); the template itself otherwise, and when it cannot be read.
  if (const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(m_nIDTemplate), RT_DIALOG)) {
    const void* const dialogTemplate = LockResource(LoadResource(instance, resource));
    const std::size_t size = SizeofResource(instance, resource);
    m_bCenterAtInit = quorvel::TemplateLeavesPlaceToProgram(dialogTemplate, size);
    const std::wstring face = quorvel::TemplateFace(dialogTemplate, size);
    const std::wstring chosen = face.empty() ? face : quorvel::DialogFaceFor(face);
    if (chosen != face) {
      const std::vector<DWORD> copy = quorvel::TemplateWithFace(dialogTemplate, size, chosen);
      if (!copy.empty()) {
        return DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(copy.data()), owner,
                                       &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
      }
    }
  }
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(m_nIDTemplate), owner, &CDialog::DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CDialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<CDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->m_hWnd = window;
  } else {
    self = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  }
  if (self == nullptr) return FALSE;

  INT_PTR handled = FALSE;
  // An exception must not unwind through the system's frames that called us. The handler stopped
  // half way, so the dialog's state is unknown: it cannot go on, and ends with -1, the result of a
  // dialog that could not run. The message itself is left to the dialog manager.
  try {
    handled = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    ReportEscapedException(message);
    ::EndDialog(window, -1);
    handled = FALSE;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->m_hWnd = nullptr;
  }
  return handled;
}

INT_PTR CDialog::InitDialog() {
  // The dialog manager shows a template's WS_VISIBLE dialog only once WM_INITDIALOG has returned, so
  // every dialog is hidden here. One that OnInitDialog showed or moved has found its place.
  RECT before{};
  ::GetWindowRect(m_hWnd, &before);
  const BOOL result = OnInitDialog();
  RECT after{};
  ::GetWindowRect(m_hWnd, &after);
  if (m_bCenterAtInit && !::IsWindowVisible(m_hWnd) && before.left == after.left && before.top == after.top) {
    CWnd* const main = AfxGetMainWnd();
    quorvel::CenterWindow(m_hWnd, main != nullptr ? main->m_hWnd : nullptr);
  }
  return result;
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return InitDialog();
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) return FALSE;
  if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
  SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
  return TRUE;
}
