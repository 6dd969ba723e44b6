// The main window's status line (control 1021): whether the game takes the mission that the form
// shows, or the password analysed last, and if not, why not. The verdict and its wording (at most
// two lines, broken by the text itself) are the portable validity module's; this file only chooses
// the mission and puts the text on screen.
#include "codec/mail_from_form.h"
#include "ui/mail_dlg.h"
#include "ui/resources/resource.h"
#include "validity/verdict_line.h"

using namespace quorvel;

void CMailDlg::ShowFormVerdict() {
  // The numbers as typed, without storing them: the field state changes only when a mail is made.
  // The form's record is judged as the game reads the password that creation makes of it.
  const MailFields formRecord = MailFieldsFromForm(StateAsTyped());
  GetDlgItem(IDC_STATUS).SetWindowText(CreatedMissionLine(formRecord).c_str());
}

void CMailDlg::ShowAnalysedVerdict(const MailFields& decoded, const MailSymbols& symbols) {
  GetDlgItem(IDC_STATUS).SetWindowText(AnalysedMissionLine(decoded, symbols).c_str());
}
