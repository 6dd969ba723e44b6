// Mail analysis, the window side: the password dialog, the hidden-mode unlock, decoding, the report
// box and the copy to the clipboard.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include <string>

#include "codec/mail_report.h"
#include "form/mail_analysis.h"
#include "hidden/unlock.h"
#include "ui/clipboard.h"
#include "ui/mail_dlg.h"
#include "ui/one_command.h"
#include "ui/password_dlg.h"

using namespace quorvel;

namespace {
constexpr const char* kErrorCaption = u8"エラー";
constexpr const char* kCopyQuestion = u8"\n\nクリップボードにコピーしますか？";
constexpr const char* kReportCaption = u8"解析結果";
constexpr const char* kCopyFailed = u8"コピーできませんでした。";
}  // namespace

bool CMailDlg::CopyTextToClipboard(const CString& text) { return quorvel::CopyTextToClipboard(m_hWnd, text.View()); }

void CMailDlg::OnAnalyseMail() {
  const COneCommand command(m_bCommandRunning);
  if (!command.Entered()) return;
  CString password;
  bool changedOnTheWayIn = false;
  {
    CPasswordDlg dlg;
    if (dlg.DoModal() != IDOK) return;
    password = dlg.m_strPassword;
    changedOnTheWayIn = dlg.m_bDroppedCharacters;
  }

  // Laid out afresh on every run; its plain text exists only between Reveal and the box's end.
  UnlockConfirmation confirmation;
  // The phrase must match as typed: a text that lost characters on its way into Shift-JIS is not
  // what the user typed, so it is no candidate (the password reader still takes it). The report
  // names each row as the live lists show it.
  const MailAnalysis analysis =
      AnalyseMail(m_bHiddenMode != 0, {password.View(), !changedOnTheWayIn}, true, [this](const MailFields& f) {
        return ReportRowTexts{RowText(m_listObjective, f.objective), RowText(m_listClient, f.client),
                              RowText(m_listTarget, f.target),       RowText(m_listItem, f.item),
                              RowText(m_listRewardItem, f.rewardItem), RowText(m_listDungeon, f.dungeon)};
      });
  const bool unlocked = analysis.outcome == AnalysisOutcome::kUnlocked;
  // No caption of its own: the box bears the application's name. The hidden-mode controls appear
  // only once the box is closed.
  if (unlocked) MessageBox(confirmation.Reveal(), nullptr, MB_OK);
  // The step says what the hidden mode is after it; the controls follow the form's enable decision.
  m_bHiddenMode = analysis.hiddenModeAfter ? 1 : 0;
  ApplyEnableDecision();
  if (unlocked) {
    // The 文面 and ID fields now count towards the form's mission.
    ShowFormVerdict();
    return;
  }
  if (analysis.outcome == AnalysisOutcome::kInvalid) {
    // Nothing was analysed: the status line speaks of the form's mission again, not of an earlier
    // password.
    ShowFormVerdict();
    MessageBox(InvalidPasswordMessage, kErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  // Shown with the report and kept until the form changes.
  ShowAnalysedVerdict(analysis.verdict);
  const CString report = analysis.report;
  if (MessageBox(report + kCopyQuestion, kReportCaption, MB_YESNO) != IDYES) return;

  CString clipboardText = report;
  clipboardText.Replace("\n", "\r\n");
  if (!CopyTextToClipboard(clipboardText)) MessageBox(kCopyFailed, kErrorCaption, MB_OK | MB_ICONERROR);
}
