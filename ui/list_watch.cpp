// Telling the form of list changes that came with no notice; see list_watch.h.
#include "ui/list_watch.h"

#include <commctrl.h>

namespace quorvel {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// Messages that only read a list: the form's handlers send them while they take a row in, before
// the row is stored, so comparing after them would notice the change being handled.
bool OnlyReads(UINT message) {
  switch (message) {
    case CB_GETCURSEL:
    case CB_GETCOUNT:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_GETDROPPEDSTATE:
    case CB_GETDROPPEDWIDTH:
    case CB_GETDROPPEDCONTROLRECT:
    case CB_GETCOMBOBOXINFO:
    case CB_GETITEMDATA:
    case CB_GETITEMHEIGHT:
    case CB_GETTOPINDEX:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_GETDLGCODE:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool CListWatch::Watch(CComboBox& list, const int32_t& storedRow) {
  m_entries.push_back(Entry{&storedRow});
  return ::SetWindowSubclass(list.m_hWnd, &CListWatch::ListProc, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(&m_entries.back())) != FALSE;
}

LRESULT CALLBACK CListWatch::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR data) {
  const LRESULT result = ::DefSubclassProc(list, message, wParam, lParam);
  auto& entry = *reinterpret_cast<Entry*>(data);
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(list, &CListWatch::ListProc, id);
    return result;
  }
  if (entry.notifying || OnlyReads(message) || message == WM_DESTROY) return result;
  // The list's own answers, past this subclass, so that asking is no message to compare after.
  if (::DefSubclassProc(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE) return result;
  const auto row = static_cast<int32_t>(::DefSubclassProc(list, CB_GETCURSEL, 0, 0));
  if (row == *entry.storedRow) return result;
  entry.notifying = true;
  ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  entry.notifying = false;
  return result;
}

}  // namespace quorvel
