// The form's lists as the one truth of their rows: a change that reaches a list with no notice to
// the form (another program's CB_SETCURSEL, or under Wine an open list closed with Esc, which
// leaves the row last under the mouse in the box) is told to the form as the list's own choice is.
//
// Each list is subclassed. After a message that may have changed what it shows, the list's chosen
// row is compared with the form's stored row; when they differ, the dialog gets the CBN_SELCHANGE
// that the list did not send, and the form's handler takes the row in (store, enable rules,
// status line). While a list is open, the row under the mouse is not yet a choice: the comparison
// waits until it closes.
#pragma once

#include <cstdint>
#include <deque>

#include "ui/framework/controls.h"

namespace quorvel {

class CListWatch {
 public:
  CListWatch() = default;
  CListWatch(const CListWatch&) = delete;
  CListWatch& operator=(const CListWatch&) = delete;

  // Watches the list against the form's stored row, which must outlive the list's window. False
  // when the list could not be subclassed.
  bool Watch(CComboBox& list, const int32_t& storedRow);

 private:
  struct Entry {
    const int32_t* storedRow;
    // The missing notice is being delivered: the handler's own messages to the list are not
    // compared again.
    bool notifying = false;
  };
  static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data);

  std::deque<Entry> m_entries;  // stable addresses: each list's subclass holds one
};

}  // namespace quorvel
