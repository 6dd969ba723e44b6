// The main window's status line (control 1021): whether the game takes the mission that the form
// shows, or the password analysed last, and if not, why not. The verdict and its wording (at most
// two lines, broken by the text itself) are the portable validity module's; this file chooses the
// mission, puts the text in the control and draws it there, the second line under the text.
#include <string>

#include "form/mail_creation.h"
#include "ui/framework/code_page.h"
#include "ui/framework/window_text.h"
#include "ui/mail_dlg.h"
#include "ui/resources/resource.h"
#include "validity/verdict_line.h"  // kStatusMarkSpace

using namespace quorvel;

void CMailDlg::ShowFormVerdict() {
  // The numbers as typed, without storing them: the field state changes only when a mail is made.
  // The form's record is judged as the game reads the password that creation makes of it.
  GetDlgItem(IDC_STATUS).SetWindowText(CreationStatusLine(CreateMail(StateAsTyped())).c_str());
}

void CMailDlg::ShowAnalysedVerdict(const std::string& verdict) { GetDlgItem(IDC_STATUS).SetWindowText(verdict.c_str()); }

void CMailDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (nIDCtl != IDC_STATUS || lpDrawItemStruct == nullptr) {
    Default();
    return;
  }
  const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
  const HDC dc = item.hDC;
  // The dialog's own background and text colour for a static control, as the system would draw it.
  auto brush = reinterpret_cast<HBRUSH>(
      ::SendMessageW(m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(item.hwndItem)));
  ::FillRect(dc, &item.rcItem, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_3DFACE));
  const HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
  ::SetBkMode(dc, TRANSPARENT);

  const std::wstring text = WindowTextOf(item.hwndItem);
  const std::size_t newline = text.find(L'\n');
  const std::wstring first = text.substr(0, newline);
  RECT line = item.rcItem;
  constexpr UINT kFlags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
  ::DrawTextW(dc, first.c_str(), static_cast<int>(first.size()), &line, kFlags);
  if (newline != std::wstring::npos) {
    // The second line starts where the first line's text does: after the mark and its space.
    const std::wstring second = text.substr(newline + 1);
    const std::size_t space = first.find(WideFromShiftJis(kStatusMarkSpace));
    SIZE indent{};
    if (space != std::wstring::npos) ::GetTextExtentPoint32W(dc, first.c_str(), static_cast<int>(space + 1), &indent);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    line.left += indent.cx;
    line.top += metrics.tmHeight;
    ::DrawTextW(dc, second.c_str(), static_cast<int>(second.size()), &line, kFlags);
  }
  ::SelectObject(dc, oldFont);
}
