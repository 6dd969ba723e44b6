// The list operations that carry text; see controls.h.
#include "ui/framework/controls.h"

#include <string>

#include "ui/framework/code_page.h"

int CComboBox::AddString(const char* text) {
  // A null text is added as an empty row.
  const std::wstring wide = quorvel::WideFromShiftJis(text != nullptr ? text : "");
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

void CComboBox::GetLBText(int row, CString& text) const {
  const LRESULT length = ::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == CB_ERR || length < 0) {
    text.Empty();
    return;
  }
  // The reported length leaves out the terminating NUL that CB_GETLBTEXT also writes, so a row of
  // 3 units needs 4.
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      ::SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(wide.data()));
  // Cuts off the NUL, which the conversion would otherwise keep as a character; CB_ERR, being
  // negative, gives an empty text.
  wide.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  text = quorvel::ShiftJisFromWide(wide, quorvel::Unmappable::kDrop);
}
