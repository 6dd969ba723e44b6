// Mail analysis, the window side: the password dialog, decoding, the report box and the copy to the
// clipboard.
#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_report.h"
#include "ui/clipboard.h"
#include "ui/mail_dlg.h"
#include "ui/password_dlg.h"

using namespace quorvel;

namespace {
constexpr const char* kErrorCaption = "エラー";
constexpr const char* kInvalidPassword = "無効なパスワード。\n誤字脱字がないか確認してください。";
constexpr const char* kCopyQuestion = "\n\nクリップボードにコピーしますか？";
constexpr const char* kReportCaption = "解析結果";
constexpr const char* kCopyFailed = "コピーできませんでした。";
}  // namespace

bool CMailDlg::CopyTextToClipboard(const CString& text) { return quorvel::CopyTextToClipboard(m_hWnd, text.View()); }

void CMailDlg::OnAnalyseMail() {
  CString password;
  {
    CPasswordDlg dlg;
    if (dlg.DoModal() != IDOK) return;
    password = dlg.m_strPassword;
  }

  if (m_bHiddenMode == 0) {
    // HIDDEN-MODE UNLOCK GOES HERE. While hidden mode is off, the text as typed is first offered to
    // the unlock check; when it unlocks, the command shows the confirmation, switches hidden mode on,
    // shows the six hidden controls and ends here without decoding. Until the check is wired in,
    // every text goes on to decoding.
  }

  const std::optional<DecodedMail> decoded = DecodeMail(password.View());
  if (!decoded) {
    MessageBox(kInvalidPassword, kErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }

  const MailFields& f = decoded->fields;
  const ReportRowTexts rows{RowText(m_listObjective, f.objective), RowText(m_listClient, f.client),
                            RowText(m_listTarget, f.target),       RowText(m_listItem, f.item),
                            RowText(m_listRewardItem, f.rewardItem), RowText(m_listDungeon, f.dungeon)};
  const CString report = FormatMailReport(f, decoded->echoLine, rows);
  if (MessageBox(report + kCopyQuestion, kReportCaption, MB_YESNO) != IDYES) return;

  CString clipboardText = report;
  clipboardText.Replace("\n", "\r\n");
  if (!CopyTextToClipboard(clipboardText)) MessageBox(kCopyFailed, kErrorCaption, MB_OK | MB_ICONERROR);
}
