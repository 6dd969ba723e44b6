// The main window's life and form: construction, initialisation, the About item, the icon, the
// selection handlers with their enable rules, the typed numbers, and mail creation.
#include "ui/mail_dlg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ui/about_dlg.h"
#include "ui/form_controls.h"
#include "form/form_fields.h"
#include "form/mail_creation.h"
#include "form/typed_number.h"
#include "ui/framework/app.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/paint_dc.h"
#include "ui/list_widths.h"
#include "ui/one_command.h"
#include "ui/resources/resource.h"

using namespace quorvel;

CMailDlg::CMailDlg(CWnd* parent) : CDialog(IDD_MAIL_DIALOG, parent) {
  // The field state starts as MailFormState's defaults; a failed load leaves a null icon, which
  // every use below takes as "no icon".
  m_hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDR_MAINFRAME)
                                   : ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

void CMailDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MAIL_ID_SPIN, m_spinMailId);
  DDX_Control(pDX, IDC_MAIL_TEXT_SPIN, m_spinMailText);
  DDX_Control(pDX, IDC_FLOOR_SPIN, m_spinFloor);
  DDX_Control(pDX, IDC_MAIL_TEXT_LABEL, m_labelMailText);
  DDX_Control(pDX, IDC_MAIL_ID_LABEL, m_labelMailId);
  DDX_Control(pDX, IDC_MAIL_TEXT, m_editMailText);
  DDX_Control(pDX, IDC_MAIL_ID, m_editMailId);
  DDX_Control(pDX, IDC_FLOOR, m_editFloor);
  DDX_Control(pDX, IDC_DUNGEON, m_listDungeon);
  DDX_Control(pDX, IDC_REWARD_AREA, m_listRewardArea);
  DDX_Control(pDX, IDC_REWARD_ITEM, m_listRewardItem);
  DDX_Control(pDX, IDC_REWARD_TYPE, m_listRewardType);
  DDX_Control(pDX, IDC_ITEM, m_listItem);
  DDX_Control(pDX, IDC_TARGET, m_listTarget);
  DDX_Control(pDX, IDC_CLIENT, m_listClient);
  DDX_Control(pDX, IDC_OBJECTIVE, m_listObjective);
}

BEGIN_MESSAGE_MAP(CMailDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_DRAWITEM()
  ON_CBN_SELCHANGE(IDC_OBJECTIVE, OnSelchangeObjective)
  ON_CBN_SELCHANGE(IDC_CLIENT, OnSelchangeClient)
  ON_CBN_SELCHANGE(IDC_TARGET, OnSelchangeTarget)
  ON_CBN_SELCHANGE(IDC_ITEM, OnSelchangeItem)
  ON_CBN_SELCHANGE(IDC_REWARD_TYPE, OnSelchangeRewardType)
  ON_CBN_SELCHANGE(IDC_REWARD_ITEM, OnSelchangeRewardItem)
  ON_CBN_SELCHANGE(IDC_REWARD_AREA, OnSelchangeRewardArea)
  ON_BN_CLICKED(IDC_CREATE_MAIL, OnCreateMail)
  ON_BN_CLICKED(IDC_ANALYSE_MAIL, OnAnalyseMail)
  ON_CBN_SELCHANGE(IDC_DUNGEON, OnSelchangeDungeon)
  // Every edit of a typed number changes the mission, and so the status line.
  ON_EN_CHANGE(IDC_FLOOR, OnChangeTypedNumber)
  ON_EN_CHANGE(IDC_MAIL_TEXT, OnChangeTypedNumber)
  ON_EN_CHANGE(IDC_MAIL_ID, OnChangeTypedNumber)
END_MESSAGE_MAP()

namespace {

void AddRows(CComboBox& list, std::span<const char* const> rows) {
  // One allocation for all rows instead of one per row (CB_INITSTORAGE); a hint only.
  std::size_t bytes = 0;
  for (const char* row : rows) bytes += (std::string_view(row).size() + 1) * sizeof(wchar_t);
  list.SendMessage(CB_INITSTORAGE, static_cast<WPARAM>(rows.size()), static_cast<LPARAM>(bytes));
  // A list that is not redrawn while it fills takes its rows about ten times faster (measured under
  // Wine: 2.5 ms instead of 24 ms for all 1,440 rows). The dialog is not shown yet, so its first
  // paint draws the lists anyway.
  list.SendMessage(WM_SETREDRAW, FALSE, 0);
  for (const char* row : rows) list.AddString(row);
  list.SendMessage(WM_SETREDRAW, TRUE, 0);
  OpenAsWideAsWidestRow(list, rows);
}

}  // namespace

std::array<CComboBox*, kFormListCount> CMailDlg::Lists() {
  return {&m_listObjective,  &m_listClient,     &m_listTarget,     &m_listItem,
          &m_listRewardType, &m_listRewardItem, &m_listRewardArea, &m_listDungeon};
}

void CMailDlg::FillLists() {
  // The rows go in catalog order into unsorted lists, so a list's row index is the catalog row.
  const std::array<CComboBox*, kFormListCount> lists = Lists();
  for (int32_t i = 0; i < kFormListCount; ++i) {
    AddRows(*lists[i], {kFormFields[i].rows, static_cast<std::size_t>(kFormFields[i].rowCount)});
  }
}

BOOL CMailDlg::OnInitDialog() {
  // The program the user just started takes the foreground before the dialog manager activates the
  // window (by focusing its first control, while it is still hidden). Wine draws the caption as
  // active only when the window is the foreground window at that moment, and does not redraw it
  // when the process takes the foreground later, on showing: without this the main window starts
  // with a grey caption. Windows grants the call to a process that the foreground process started.
  ::SetForegroundWindow(m_hWnd);
  CDialog::OnInitDialog();
  FillLists();

  CMenu systemMenu = GetSystemMenu(FALSE);
  if (systemMenu.m_hMenu != nullptr) {
    CString aboutItem;
    aboutItem.LoadString(IDS_ABOUTBOX);
    if (!aboutItem.IsEmpty()) {
      systemMenu.AppendMenu(MF_SEPARATOR);
      systemMenu.AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
    }
  }
  // One handle for both sizes: the system scales it for the title bar.
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  // The arrows' ranges, floor, 文面 and ID, from the form's field table.
  const std::pair<CSpinButtonCtrl*, FormField> spins[] = {
      {&m_spinFloor, FormField::kFloor}, {&m_spinMailText, FormField::kMailText}, {&m_spinMailId, FormField::kMailId}};
  for (const auto& [spin, field] : spins) spin->SetRange32(FieldInfo(field).range.min, FieldInfo(field).range.max);

  // The lists show the field state's rows, in the table's order (lists 1000 to 1008).
  MailFormState& form = *this;
  const std::array<CComboBox*, kFormListCount> lists = Lists();
  for (int32_t i = 0; i < kFormListCount; ++i) lists[i]->SetCurSel(form.*kFormFields[i].member);
  // The floor the field state starts with, as the edit shows it.
  m_editFloor.SetWindowText(std::to_string(m_nFloor).c_str());
  m_listTips.Create(m_hWnd);
  for (CComboBox* list : lists) m_listTips.Add(*list);
  // From here on, whatever changes a list's row, the form takes it in.
  for (int32_t i = 0; i < kFormListCount; ++i) m_listWatch.Watch(*lists[i], form.*kFormFields[i].member);
  ShowFormVerdict();
  // TRUE: the dialog manager puts the focus on the first tab stop, "終了".
  return TRUE;
}

void CMailDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    const COneCommand command(m_bCommandRunning);
    if (!command.Entered()) return;
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    Default();
  }
}

void CMailDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  RECT rect;
  GetClientRect(&rect);
  const int x = (rect.right - rect.left - cxIcon + 1) / 2;
  const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMailDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

// Each list's change is the same step for its field.
void CMailDlg::OnSelchangeObjective() { TakeRow(FormField::kObjective); }
void CMailDlg::OnSelchangeClient() { TakeRow(FormField::kClient); }
void CMailDlg::OnSelchangeTarget() { TakeRow(FormField::kTarget); }
void CMailDlg::OnSelchangeItem() { TakeRow(FormField::kItem); }
void CMailDlg::OnSelchangeRewardType() { TakeRow(FormField::kRewardType); }
void CMailDlg::OnSelchangeRewardItem() { TakeRow(FormField::kRewardItem); }
void CMailDlg::OnSelchangeRewardArea() { TakeRow(FormField::kRewardArea); }
void CMailDlg::OnSelchangeDungeon() { TakeRow(FormField::kDungeon); }

void CMailDlg::TakeRow(FormField field) {
  MailFormState& form = *this;
  int32_t& row = form.*FieldInfo(field).member;
  row = ChosenRow(*Lists()[static_cast<int32_t>(field)], row);
  ApplyEnableDecision();
  ShowFormVerdict();
}

void CMailDlg::ApplyEnableDecision() {
  const MailFormState& form = *this;
  // A field that always shows is enabled while it counts, in the table's order (the rescue target
  // before the item, the reward item before the area). EnableWindow changes nothing, and sends
  // nothing, where the state stays.
  for (const FormFieldInfo& info : kFormFields) {
    if (info.kind == FieldKind::kHiddenModeNumber) continue;
    const FieldControls& controls = ControlsOf(info.id);
    const BOOL enabled = FieldEnabled(form, info.id) ? TRUE : FALSE;
    GetDlgItem(controls.value).EnableWindow(enabled);
    if (controls.spin != IDC_STATIC) GetDlgItem(controls.spin).EnableWindow(enabled);
  }
  // A hidden-mode field shows only while it counts: the labels first, then the edits, then the
  // up-downs, each made visible without being activated, so the focus stays where the user left it.
  for (int FieldControls::*slot : {&FieldControls::label, &FieldControls::value, &FieldControls::spin}) {
    for (const FormFieldInfo& info : kFormFields) {
      if (info.kind != FieldKind::kHiddenModeNumber) continue;
      const int id = ControlsOf(info.id).*slot;
      if (id != IDC_STATIC) GetDlgItem(id).ShowWindow(FieldEnabled(form, info.id) ? SW_SHOWNA : SW_HIDE);
    }
  }
}

int32_t CMailDlg::ChosenRow(CComboBox& list, int32_t kept) {
  int row = list.GetCurSel();
  if (row == CB_ERR) {
    // No row: another program set the list to none. The form keeps its row and shows it again, so
    // that the list always shows the row that creation packs.
    list.SetCurSel(kept);
    row = kept;
  }
  m_listTips.Update(list);
  return row;
}

// The numbers stay as they are until creation reads them; only the status line follows the typing.
void CMailDlg::OnChangeTypedNumber() { ShowFormVerdict(); }

CString CMailDlg::TypedText(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  return text;
}

std::string CMailDlg::RowText(const CComboBox& list, int32_t row) {
  CString text;
  list.GetLBText(row, text);
  return text.Bytes();
}

MailFormState CMailDlg::StateAsTyped() const {
  const CString floor = TypedText(m_editFloor), mailText = TypedText(m_editMailText), mailId = TypedText(m_editMailId);
  TypedTexts typed{};
  typed[static_cast<std::size_t>(FormField::kFloor)] = floor.View();
  typed[static_cast<std::size_t>(FormField::kMailText)] = mailText.View();
  typed[static_cast<std::size_t>(FormField::kMailId)] = mailId.View();
  return WithTypedNumbers(*this, typed);
}

void CMailDlg::OnCreateMail() {
  const COneCommand command(m_bCommandRunning);
  if (!command.Entered()) return;
  const MailFormState typed = StateAsTyped();
  m_nMailId = typed.m_nMailId;
  m_nMailText = typed.m_nMailText;
  m_nFloor = typed.m_nFloor;

  // The password alone, under the application's name, with one OK button and no icon.
  MessageBox(CreateMail(*this).password.data(), nullptr, MB_OK);
}
