// CMailDlg: the main window (template 102), the mission form with its two commands.
//
// The form's field state is the portable MailFormState (form/mail_form.h), so its members
// are this dialog's own m_bHiddenMode ... m_nFloor and mail creation maps it as it stands. Below the
// form, the status line (control 1021) tells whether the game takes the mission shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "form/mail_form.h"
#include "ui/framework/controls.h"
#include "ui/framework/cstring.h"
#include "ui/framework/dialog.h"
#include "ui/list_watch.h"
#include "ui/list_widths.h"

class CMailDlg : public CDialog, private quorvel::MailFormState {
 public:
  explicit CMailDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // Puts a Shift-JIS text on the clipboard, owned by this window; false on any failure.
  bool CopyTextToClipboard(const CString& text);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

  void OnSelchangeObjective();
  void OnSelchangeClient();
  void OnSelchangeTarget();
  void OnSelchangeItem();
  void OnSelchangeRewardType();
  void OnSelchangeRewardItem();
  void OnSelchangeRewardArea();
  void OnSelchangeDungeon();
  void OnCreateMail();
  void OnAnalyseMail();
  void OnChangeTypedNumber();

  DECLARE_MESSAGE_MAP()

 private:
  // The form's lists in the order of the field table's list fields (form/form_fields.h).
  std::array<CComboBox*, quorvel::kFormListCount> Lists();
  void FillLists();
  // A list's change: the field takes the list's row, then every control the field table names
  // follows the form's enable decision, and the status line the form.
  void TakeRow(quorvel::FormField field);
  // The enable decision (FieldEnabled) on every field's controls: the lists and the floor enabled
  // or disabled, the hidden-mode fields shown or hidden.
  void ApplyEnableDecision();
  // The field state with the three numbers as their edits show them now, read as creation reads
  // them (the hidden edits only in hidden mode); the members themselves are left as they are.
  quorvel::MailFormState StateAsTyped() const;
  // The status line: the verdict on the mission the form shows, or on an analysed password.
  void ShowFormVerdict();
  void ShowAnalysedVerdict(const std::string& verdict);
  // The row a list reports as chosen, or kept when it reports none (CB_ERR); the list's tip follows.
  int32_t ChosenRow(CComboBox& list, int32_t kept);
  // The text typed in an edit, as the form reads it (typed_number.h).
  static CString TypedText(const CEdit& edit);
  // The text of a row of a live list, as the list shows it.
  static std::string RowText(const CComboBox& list, int32_t row);

  CSpinButtonCtrl m_spinMailId;
  CSpinButtonCtrl m_spinMailText;
  CSpinButtonCtrl m_spinFloor;
  CStatic m_labelMailText;
  CStatic m_labelMailId;
  CEdit m_editMailText;
  CEdit m_editMailId;
  CEdit m_editFloor;
  CComboBox m_listDungeon;
  CComboBox m_listRewardArea;
  CComboBox m_listRewardItem;
  CComboBox m_listRewardType;
  CComboBox m_listItem;
  CComboBox m_listTarget;
  CComboBox m_listClient;
  CComboBox m_listObjective;
  HICON m_hIcon;
  // A command (creation, analysis, the About box) is running: see one_command.h.
  bool m_bCommandRunning = false;
  quorvel::CListTips m_listTips;
  quorvel::CListWatch m_listWatch;
};
