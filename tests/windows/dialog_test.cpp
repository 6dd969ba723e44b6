// The program's dialogs at message level, in-process: the main dialog's start state, enable rules,
// mail creation, About box and ends; the password dialog and the analysis command with its boxes
// and the clipboard; the hidden-mode unlock; the status line. Controls are driven as a user's actions drive them (CB_SETCURSEL followed by
// CBN_SELCHANGE, WM_SETTEXT, button commands) and read back by message.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "hidden/unlock.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/start_mission.h"
#include "tests/windows/modal_driver.h"
#include "ui/framework/app.h"
#include "ui/framework/dialog_font.h"
#include "ui/mail_dlg.h"
#include "ui/resources/resource.h"
#include "version.h"

namespace quorvel::test {
namespace {

// The application object: it makes the main dialog the owner of the dialogs and boxes it opens.
CWinApp testApp;

// The application's name, the caption of boxes without one: this test's executable name.
const std::wstring kAppName = L"windows_dialog_tests";

// Runs a main dialog, calls body on it once it is up, then ends it with IDOK unless body ended it.
INT_PTR RunMainDialog(ModalDriver& driver, const std::function<void(HWND)>& body) {
  CMailDlg dlg;
  testApp.m_pMainWnd = &dlg;
  driver.Then([&](HWND main) {
    body(main);
    PostCommand(main, IDOK);
  });
  const INT_PTR result = dlg.DoModal();
  testApp.m_pMainWnd = nullptr;
  return result;
}

int CurSel(HWND dialog, int id) { return static_cast<int>(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0)); }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
bool Visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }
void SetText(HWND dialog, int id, const std::wstring& text) { SetDlgItemTextW(dialog, id, text.c_str()); }
std::wstring Status(HWND main) { return WindowText(GetDlgItem(main, IDC_STATUS)); }
bool StartsWith(const std::wstring& text, const std::wstring& head) { return text.compare(0, head.size(), head) == 0; }

// The marks of the status line: the form's mission, or an analysed password.
const std::wstring kFormTaken = L"判定：○　";
const std::wstring kFormRefused = L"判定：×　";
const std::wstring kAnalysedTaken = L"判定：○　解析したメール：";
const std::wstring kAnalysedRefused = L"判定：×　解析したメール：";

// Types a text into the next password dialog and confirms it.
ModalDriver::Step TypePassword(const std::wstring& text) {
  return [text](HWND password) {
    SetText(password, IDC_PASSWORD, text);
    PostCommand(password, IDOK);
  };
}

TEST(MainDialog, StartsWithTheFormsDefaults) {
  ModalDriver driver;
  const INT_PTR result = RunMainDialog(driver, [](HWND main) {
    EXPECT_EQ(WindowText(main), L"varizuv");
    struct {
      int id, rows, selected;
      bool enabled;
    } lists[] = {{IDC_OBJECTIVE, 5, 0, true},        {IDC_CLIENT, 424, 1, true},     {IDC_TARGET, 424, 1, false},
                 {IDC_ITEM, 240, 55, false},         {IDC_REWARD_TYPE, 5, 0, true},  {IDC_REWARD_ITEM, 240, 67, false},
                 {IDC_REWARD_AREA, 4, 0, false},     {IDC_DUNGEON, 98, 0, true}};
    for (const auto& list : lists) {
      EXPECT_EQ(SendDlgItemMessageW(main, list.id, CB_GETCOUNT, 0, 0), list.rows) << list.id;
      EXPECT_EQ(CurSel(main, list.id), list.selected) << list.id;
      EXPECT_EQ(Enabled(main, list.id), list.enabled) << list.id;
    }
    wchar_t row[64] = {};
    SendDlgItemMessageW(main, IDC_CLIENT, CB_GETLBTEXT, 423, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, L"レックウザ");
    SendDlgItemMessageW(main, IDC_REWARD_AREA, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, L"あおぞら草原");

    EXPECT_EQ(WindowText(GetDlgItem(main, IDC_FLOOR)), L"3");
    for (int id : {IDC_MAIL_TEXT_LABEL, IDC_MAIL_ID_LABEL, IDC_MAIL_TEXT, IDC_MAIL_TEXT_SPIN, IDC_MAIL_ID, IDC_MAIL_ID_SPIN}) {
      EXPECT_FALSE(Visible(main, id)) << id;
    }
    struct {
      int id, low, high;
    } spins[] = {{IDC_FLOOR_SPIN, 2, 99}, {IDC_MAIL_TEXT_SPIN, 0, 255}, {IDC_MAIL_ID_SPIN, 0, 65535}};
    for (const auto& spin : spins) {
      int low = -1, high = -1;
      SendDlgItemMessageW(main, spin.id, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
      EXPECT_EQ(low, spin.low) << spin.id;
      EXPECT_EQ(high, spin.high) << spin.id;
    }

    // The system menu ends with a separator and the About item, command 16.
    HMENU menu = GetSystemMenu(main, FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, UINT{MF_SEPARATOR});
    EXPECT_EQ(GetMenuItemID(menu, count - 1), UINT{IDM_ABOUTBOX});
    GetMenuStringW(menu, count - 1, row, 64, MF_BYPOSITION);
    EXPECT_STREQ(row, L"quorvel のﾊﾞｰｼﾞｮﾝ情報(&A)...");

    EXPECT_NE(SendMessageW(main, WM_GETICON, ICON_BIG, 0), 0);
  });
  // IDOK (Enter on an edit or a closed list) ends the dialog through the framework's OnOK.
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(driver.Unexpected(), 0);
}

// The caption state that each window was last told by WM_NCACTIVATE (TRUE: drawn active).
class CaptionStates {
 public:
  CaptionStates() { m_hook = SetWindowsHookExW(WH_CALLWNDPROC, &CaptionStates::Hook, nullptr, GetCurrentThreadId()); }
  CaptionStates(const CaptionStates&) = delete;
  CaptionStates& operator=(const CaptionStates&) = delete;
  ~CaptionStates() { UnhookWindowsHookEx(m_hook); }
  static int Of(HWND window) { return s_window == window ? s_state : -1; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_NCACTIVATE) {
      s_window = message->hwnd;
      s_state = message->wParam != FALSE ? 1 : 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline HWND s_window = nullptr;
  static inline int s_state = -1;
  HHOOK m_hook;
};

// A program that the user has just started has the focus: its main window is the foreground window
// and its caption is drawn active. (Wine draws the caption of a dialog inactive when the dialog
// manager activates it before its process is in the foreground, and never redraws it.)
TEST(MainDialog, StartsInTheForegroundWithAnActiveCaption) {
  CaptionStates captions;
  ModalDriver driver;
  HWND foreground = nullptr, mainWindow = nullptr;
  int caption = -1;
  RunMainDialog(driver, [&](HWND main) {
    mainWindow = main;
    foreground = GetForegroundWindow();
    caption = CaptionStates::Of(main);
  });
  EXPECT_EQ(foreground, mainWindow);
  EXPECT_EQ(caption, 1);
}

TEST(MainDialog, ChoicesSwitchTheDependentLists) {
  ModalDriver driver;
  RunMainDialog(driver, [](HWND main) {
    struct {
      int list, row, first, second;
      bool firstEnabled, secondEnabled;
    } cases[] = {
        {IDC_OBJECTIVE, 1, IDC_TARGET, IDC_ITEM, true, false},     {IDC_OBJECTIVE, 2, IDC_TARGET, IDC_ITEM, true, false},
        {IDC_OBJECTIVE, 3, IDC_TARGET, IDC_ITEM, false, true},     {IDC_OBJECTIVE, 4, IDC_TARGET, IDC_ITEM, false, true},
        {IDC_OBJECTIVE, 0, IDC_TARGET, IDC_ITEM, false, false},
        {IDC_REWARD_TYPE, 2, IDC_REWARD_ITEM, IDC_REWARD_AREA, true, false},
        {IDC_REWARD_TYPE, 3, IDC_REWARD_ITEM, IDC_REWARD_AREA, true, false},
        {IDC_REWARD_TYPE, 4, IDC_REWARD_ITEM, IDC_REWARD_AREA, false, true},
        {IDC_REWARD_TYPE, 1, IDC_REWARD_ITEM, IDC_REWARD_AREA, false, false},
        {IDC_REWARD_TYPE, 0, IDC_REWARD_ITEM, IDC_REWARD_AREA, false, false},
    };
    for (const auto& c : cases) {
      ChooseRow(main, c.list, c.row);
      EXPECT_EQ(Enabled(main, c.first), c.firstEnabled) << c.list << " row " << c.row;
      EXPECT_EQ(Enabled(main, c.second), c.secondEnabled) << c.list << " row " << c.row;
    }
    // Switching a list off keeps its selection.
    ChooseRow(main, IDC_OBJECTIVE, 1);
    ChooseRow(main, IDC_TARGET, 300);
    ChooseRow(main, IDC_OBJECTIVE, 0);
    EXPECT_EQ(CurSel(main, IDC_TARGET), 300);
  });
}

TEST(MainDialog, CreateMailShowsThePasswordUnderTheApplicationsName) {
  struct Case {
    const char* name;
    std::function<void(HWND)> setUp;
    std::wstring password;
  };
  const Case cases[] = {
      {"start state", [](HWND) {}, std::wstring(kStartPassword)},
      {"target ignored for objective 0", [](HWND m) { ChooseRow(m, IDC_TARGET, 300); ChooseRow(m, IDC_ITEM, 5); },
       std::wstring(kStartPassword)},
      {"objective 1 with target 300", [](HWND m) { ChooseRow(m, IDC_OBJECTIVE, 1); ChooseRow(m, IDC_TARGET, 300); },
       L"００Ｆ０こ　０ＲＸＴヲ００　＞０１００"},
      {"friend area", [](HWND m) { ChooseRow(m, IDC_REWARD_TYPE, 4); ChooseRow(m, IDC_REWARD_AREA, 0); },
       L"「０Ｆ０け　０！ち１Ａ００　＞０セ００"},
      {"hidden edits unread while hidden mode is off",
       [](HWND m) { SetText(m, IDC_MAIL_TEXT, L"45"); SetText(m, IDC_MAIL_ID, L"123"); },
       std::wstring(kStartPassword)},
      {"floor of letters", [](HWND m) { SetText(m, IDC_FLOOR, L"abc"); }, L"００Ｆ０け　０＃Ｘ１め００　００１００"},
      {"floor with leading space", [](HWND m) { SetText(m, IDC_FLOOR, L" 12abc"); }, L"００Ｆ０け　０＃Ｘ１モ００　ひ０１００"},
      {"floor 200, as typed", [](HWND m) { SetText(m, IDC_FLOOR, L"200"); }, L"００Ｆ＄け　０！Ｘ１Ｄ００　け０１００"},
      // A character without a Shift-JIS form ends the number like any other non-digit: 12, not 1200.
      {"floor with an emoji inside", [](HWND m) { SetText(m, IDC_FLOOR, L"12\U0001F60000"); },
       L"００Ｆ０け　０＃Ｘ１モ００　ひ０１００"},
      {"floor of 30 digits", [](HWND m) { SetText(m, IDC_FLOOR, std::wstring(30, L'9')); }, L""},
  };
  for (const Case& c : cases) {
    ModalDriver driver;
    BoxSeen first, second;
    RunMainDialog(driver, [&](HWND main) {
      c.setUp(main);
      driver.Then(AnswerBox(&first, IDOK));
      Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
      // Pressing again on an unchanged form shows the same password.
      driver.Then(AnswerBox(&second, IDOK));
      Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
    });
    ASSERT_TRUE(first.shown) << c.name;
    EXPECT_EQ(first.caption, kAppName) << c.name;
    if (!c.password.empty()) {
      EXPECT_EQ(first.text, c.password) << c.name;
    }
    EXPECT_EQ(first.text.size(), 19u) << c.name;
    EXPECT_EQ(second.text, first.text) << c.name;
    EXPECT_FALSE(first.hasIcon) << c.name;
    EXPECT_EQ(first.buttons, std::set<int>{IDOK}) << c.name;
    EXPECT_EQ(driver.Unexpected(), 0) << c.name;
  }
}

int TextWidth(HWND window, const std::wstring& text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

std::wstring RowOf(HWND dialog, int listId, int row) {
  wchar_t text[64] = {};
  SendDlgItemMessageW(dialog, listId, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
  return text;
}

// The tip that the main window's tooltip holds for a list, or "(no tooltip)".
std::wstring TipOf(HWND main, int listId) {
  struct Search {
    HWND owner, tips;
  } search{main, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == s->owner) s->tips = window;
        return s->tips == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  if (search.tips == nullptr) return L"(no tooltip)";
  wchar_t text[80] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = main;
  tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(main, listId));
  tool.lpszText = text;
  SendMessageW(search.tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Dungeon names can be wider than their list: the open list is as wide as its widest row, the
// closed box keeps its size, and a chosen row that the box cuts off is the list's tooltip.
TEST(MainDialog, ListsOpenAsWideAsTheirWidestRowAndTipACutOffRow) {
  ModalDriver driver;
  RunMainDialog(driver, [&](HWND main) {
    RECT template85{0, 0, 85, 0};
    MapDialogRect(main, &template85);
    for (int id : {IDC_OBJECTIVE, IDC_CLIENT, IDC_TARGET, IDC_ITEM, IDC_REWARD_TYPE, IDC_REWARD_ITEM, IDC_REWARD_AREA,
                   IDC_DUNGEON}) {
      HWND list = GetDlgItem(main, id);
      int widest = 0;
      const int rows = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
      for (int row = 0; row < rows; ++row) widest = std::max(widest, TextWidth(list, RowOf(main, id, row)));
      RECT box{};
      GetWindowRect(list, &box);
      EXPECT_EQ(box.right - box.left, template85.right) << id << ": the closed box changed its size";
      const auto dropped = static_cast<int>(SendMessageW(list, CB_GETDROPPEDWIDTH, 0, 0));
      EXPECT_GE(dropped, widest + GetSystemMetrics(SM_CXVSCROLL)) << id;
      EXPECT_GE(dropped, box.right - box.left) << id;
    }
    EXPECT_EQ(TipOf(main, IDC_DUNGEON), L"") << "row 0 fits";
    struct {
      int row;
      bool cutOff;
    } rows[] = {{14, true}, {22, true}, {1, false}, {0, false}};
    for (const auto& r : rows) {
      ChooseRow(main, IDC_DUNGEON, r.row);
      EXPECT_EQ(TipOf(main, IDC_DUNGEON), r.cutOff ? RowOf(main, IDC_DUNGEON, r.row) : L"") << "dungeon row " << r.row;
    }
    EXPECT_EQ(TipOf(main, IDC_OBJECTIVE), L"");
  });
  EXPECT_EQ(driver.Unexpected(), 0);
}

// Another program can leave a list with no selection (CB_SETCURSEL -1 and then CBN_SELCHANGE, as
// accessibility tools and test drivers do): the form keeps its last row and shows it again.
TEST(MainDialog, AListLeftWithNoSelectionKeepsItsLastRow) {
  ModalDriver driver;
  BoxSeen created;
  int rewardType = -2, rewardArea = -2, objective = -2, dungeon = -2;
  bool areaEnabled = false;
  RunMainDialog(driver, [&](HWND main) {
    ChooseRow(main, IDC_REWARD_TYPE, 4);
    ChooseRow(main, IDC_REWARD_AREA, 0);
    for (int id : {IDC_REWARD_TYPE, IDC_REWARD_AREA, IDC_OBJECTIVE, IDC_DUNGEON}) ChooseRow(main, id, -1);
    rewardType = CurSel(main, IDC_REWARD_TYPE);
    rewardArea = CurSel(main, IDC_REWARD_AREA);
    objective = CurSel(main, IDC_OBJECTIVE);
    dungeon = CurSel(main, IDC_DUNGEON);
    areaEnabled = Enabled(main, IDC_REWARD_AREA);
    driver.Then(AnswerBox(&created, IDOK));
    Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
  });
  EXPECT_EQ(rewardType, 4);
  EXPECT_EQ(rewardArea, 0);
  EXPECT_EQ(objective, 0);
  EXPECT_EQ(dungeon, 0);
  EXPECT_TRUE(areaEnabled);
  EXPECT_EQ(created.text, L"「０Ｆ０け　０！ち１Ａ００　＞０セ００");
  EXPECT_EQ(driver.Unexpected(), 0);
}

// Every text of a dialog, in the dialog's own font: each character has a glyph there, and the text
// fits its control, across and down. The font is the templates' own where the system has it, and
// an installed Japanese font where not (ui/framework/dialog_font.h).
void ExpectEveryTextShownWhole(HWND dialog, const char* name) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  LOGFONTW made{};
  ASSERT_NE(GetObjectW(font, sizeof made, &made), 0) << name;
  EXPECT_EQ(std::wstring(made.lfFaceName), quorvel::DialogFaceFor(L"ＭＳ Ｐゴシック")) << name;
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, font);
  int texts = 0;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    const bool isButton = _wcsicmp(className, L"Button") == 0;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    const DWORD staticType = style & SS_TYPEMASK;
    const bool isText = _wcsicmp(className, L"Static") == 0 && (staticType == SS_LEFT || staticType == SS_RIGHT);
    const std::wstring text = WindowText(child);
    if ((!isButton && !isText) || text.empty()) continue;
    ++texts;
    const std::string what = std::string(name) + ": " + testing::PrintToString(text);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}), 0) << what << ": characters without a glyph";
    RECT needed{};
    const UINT prefix = isText && (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE | prefix);
    RECT room{};
    GetClientRect(child, &room);
    // A push button draws its text inside its frame and the focus rectangle.
    const int frame = isButton ? 2 * (GetSystemMetrics(SM_CXEDGE) + 1) : 0;
    EXPECT_LE(needed.right - needed.left, room.right - frame) << what << ": cut off at the right";
    EXPECT_LE(needed.bottom - needed.top, room.bottom) << what << ": cut off below";
  }
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  EXPECT_GT(texts, 0) << name;
}

TEST(Dialogs, ShowEveryTextWholeInAFontThatHasJapanese) {
  ModalDriver driver;
  RunMainDialog(driver, [&](HWND main) {
    ExpectEveryTextShownWhole(main, "main window");
    driver.Then([](HWND about) {
      ExpectEveryTextShownWhole(about, "About box");
      PostCommand(about, IDOK);
    });
    SendMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    driver.Then([](HWND password) {
      ExpectEveryTextShownWhole(password, "password dialog");
      PostCommand(password, IDCANCEL);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
  });
  EXPECT_EQ(driver.Unexpected(), 0);
  EXPECT_EQ(driver.Pending(), 0u);
}

// A message box's text in the font the box shows it in: every character has a glyph, and the text
// fits the box's text control. The system lays its boxes out in its own message font; where that
// has no Japanese (a Wine in LANG=C without font substitutes), the program gives the box a font that
// has (ui/framework/message_box_font.h).
void ExpectBoxTextShownWhole(HWND box, const char* name) {
  HWND text = GetDlgItem(box, 0xFFFF);
  ASSERT_NE(text, nullptr) << name;
  const std::wstring shown = WindowText(text);
  HDC dc = GetDC(text);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  std::vector<WORD> glyphs(shown.size());
  GetGlyphIndicesW(dc, shown.c_str(), static_cast<int>(shown.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == L'\n' || shown[i] == L'\r') continue;
    EXPECT_NE(glyphs[i], 0xFFFF) << name << ": no glyph for character " << i << " of " << testing::PrintToString(shown);
  }
  RECT needed{0, 0, GetSystemMetrics(SM_CXSCREEN), 0};
  DrawTextW(dc, shown.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  RECT room{};
  GetClientRect(text, &room);
  EXPECT_LE(needed.right, room.right) << name << ": cut off at the right";
  EXPECT_LE(needed.bottom, room.bottom) << name << ": cut off below";
}

TEST(MessageBoxes, ShowTheirTextWholeInAFontThatHasJapanese) {
  ModalDriver driver;
  int seen = 0;
  RunMainDialog(driver, [&](HWND main) {
    driver.Then([&](HWND box) {
      ExpectBoxTextShownWhole(box, "the created password");
      ++seen;
      PostCommand(box, IDOK);
    });
    Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
    driver.Then(TypePassword(std::wstring(kStartPassword)));
    driver.Then([&](HWND box) {
      ExpectBoxTextShownWhole(box, "the report");
      ++seen;
      PostCommand(box, IDNO);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    driver.Then(TypePassword(L"not a password"));
    driver.Then([&](HWND box) {
      ExpectBoxTextShownWhole(box, "the invalid password's error");
      ++seen;
      PostCommand(box, IDOK);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
  });
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(driver.Unexpected(), 0);
}

// Under Wine an open list closed with Escape keeps the row last under the mouse in its box, and
// says nothing (Windows puts the earlier row back): either way, what the box shows is what the
// status line judges and creation packs. The hover is the list box's selection moved while the
// list is open, as the mouse moves it.
TEST(MainDialog, AListClosedWithEscapeIsTakenAsItShows) {
  ModalDriver driver;
  BoxSeen escaped, chosen;
  int shown = -2;
  std::wstring statusEscaped, statusChosen;
  RunMainDialog(driver, [&](HWND main) {
    HWND list = GetDlgItem(main, IDC_DUNGEON);
    SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(list, &info));
    SendMessageW(info.hwndList, LB_SETCURSEL, 63, 0);  // a dungeon that takes no missions
    SendMessageW(list, WM_KEYDOWN, VK_ESCAPE, 0);
    SendMessageW(list, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
    shown = CurSel(main, IDC_DUNGEON);
    statusEscaped = Status(main);
    driver.Then(AnswerBox(&escaped, IDOK));
    Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
  });
  ASSERT_TRUE(shown == 0 || shown == 63) << shown;
  RunMainDialog(driver, [&](HWND main) {
    ChooseRow(main, IDC_DUNGEON, shown);
    statusChosen = Status(main);
    driver.Then(AnswerBox(&chosen, IDOK));
    Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
  });
  EXPECT_EQ(statusEscaped, statusChosen);
  EXPECT_TRUE(StartsWith(statusEscaped, shown == 63 ? kFormRefused : kFormTaken)) << testing::PrintToString(statusEscaped);
  ASSERT_TRUE(escaped.shown);
  EXPECT_EQ(escaped.text, chosen.text);
  EXPECT_EQ(driver.Unexpected(), 0);
}

// Another program can post commands while a box of the last one is open (the main window is
// disabled only for the user's own input): each is ignored until the running command ends.
TEST(MainDialog, ACommandThatArrivesWhileOneRunsIsIgnored) {
  const auto sendEveryCommand = [](HWND main) {
    Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    SendMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  };
  struct Case {
    const char* name;
    std::function<void(ModalDriver&, HWND, std::function<void(HWND)>)> run;
  };
  const Case cases[] = {
      {"while the created password shows",
       [](ModalDriver& driver, HWND main, std::function<void(HWND)> during) {
         driver.Then([=](HWND box) {
           during(main);
           PostCommand(box, IDOK);
         });
         Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
       }},
      {"while the password dialog is open",
       [](ModalDriver& driver, HWND main, std::function<void(HWND)> during) {
         driver.Then([=](HWND password) {
           during(main);
           PostCommand(password, IDCANCEL);
         });
         Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
       }},
      {"while the report shows",
       [](ModalDriver& driver, HWND main, std::function<void(HWND)> during) {
         driver.Then(TypePassword(std::wstring(kStartPassword)));
         driver.Then([=](HWND report) {
           during(main);
           PostCommand(report, IDNO);
         });
         Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
       }},
      {"while the About box is open",
       [](ModalDriver& driver, HWND main, std::function<void(HWND)> during) {
         driver.Then([=](HWND about) {
           during(main);
           PostCommand(about, IDOK);
         });
         SendMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
       }},
  };
  for (const Case& c : cases) {
    ModalDriver driver;
    std::wstring statusBefore, statusDuring;
    RunMainDialog(driver, [&](HWND main) {
      c.run(driver, main, [&](HWND m) {
        statusBefore = Status(m);
        sendEveryCommand(m);
        statusDuring = Status(m);
      });
      // Once the command has ended, the next one runs.
      BoxSeen created;
      driver.Then(AnswerBox(&created, IDOK));
      Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
      EXPECT_TRUE(created.shown) << c.name;
    });
    EXPECT_EQ(statusDuring, statusBefore) << c.name;
    EXPECT_EQ(driver.Unexpected(), 0) << c.name << ": a command ran inside another";
    EXPECT_EQ(driver.Pending(), 0u) << c.name;
  }
}

TEST(MainDialog, AboutBoxOpensFromTheSystemMenuAndCloseEndsTheProgram) {
  ModalDriver driver;
  std::wstring aboutCaption;
  std::wstring firstLine;
  bool mainDisabledMeanwhile = false;
  HWND mainWindow = nullptr;
  const INT_PTR result = RunMainDialog(driver, [&](HWND main) {
    mainWindow = main;
    driver.Then([&](HWND about) {
      aboutCaption = WindowText(about);
      mainDisabledMeanwhile = !IsWindowEnabled(mainWindow);
      HWND child = GetWindow(about, GW_CHILD);  // the icon, then the two lines
      firstLine = WindowText(GetWindow(child, GW_HWNDNEXT));
      PostCommand(about, IDOK);
    });
    SendMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_TRUE(IsWindowEnabled(main));
    // Any other system command is the system's: Close ends the dialog with IDCANCEL.
    SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(aboutCaption, L"quorvelのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(firstLine, L"" QUORVEL_ABOUT_VERSION_LINE);
  EXPECT_TRUE(mainDisabledMeanwhile);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(driver.Unexpected(), 0);
}

// The clipboard's CF_TEXT, or empty.
std::string ClipboardText() {
  std::string text;
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(10);
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) text = bytes;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void SetClipboardSentinel() {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 9);
  memcpy(GlobalLock(block), "sentinel", 9);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

// The start password's report as the clipboard holds it: CR LF line ends, in Shift-JIS.
const std::string kStartReportOnTheClipboard = [] {
  std::u8string text;
  for (const char8_t c : std::u8string_view(test::kStartReportUtf8)) {
    if (c == u8'\n') text += u8'\r';
    text += c;
  }
  return Sjis(text);
}();

TEST(MainDialog, AnalysisReportsCopiesOrFails) {
  enum class Clipboard { kUntouched, kReport, kHeldOpen };
  struct Case {
    const char* name;
    std::wstring typed;
    int passwordButton;
    int reportAnswer;  // 0: no report box expected
    std::wstring caption, text;
    bool icon;
    Clipboard clipboard;
  };
  const std::wstring question = L"\n\nクリップボードにコピーしますか？";
  const Case cases[] = {
      // Characters without a Shift-JIS form are dropped, not turned into "？" or a look-alike "Ｅ".
      {"typed in ASCII with foreign characters, Yes", L"00F0け 0#X1T00 >0100\U0001F600\u00C9\U00020BB7", IDOK, IDYES,
       L"解析結果", std::wstring(kStartReport) + question, false, Clipboard::kReport},
      {"full-width, No", std::wstring(kStartPassword), IDOK, IDNO, L"解析結果",
       std::wstring(kStartReport) + question, false, Clipboard::kUntouched},
      {"not a password", L"abc", IDOK, 0, L"エラー", L"無効なパスワード。\n誤字脱字がないか確認してください。", true,
       Clipboard::kUntouched},
      {"clipboard held by another thread", L"OOF0け-O#X1TOO->O1OO", IDOK, IDYES, L"エラー", L"コピーできませんでした。",
       true, Clipboard::kHeldOpen},
  };
  for (const Case& c : cases) {
    SetClipboardSentinel();
    ModalDriver driver;
    BoxSeen report, last;
    std::wstring editAtStart = L"?";
    bool editHadFocus = false;
    HWND owner = nullptr, mainWindow = nullptr;
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder;
    if (c.clipboard == Clipboard::kHeldOpen) {
      holder = std::thread([&] {
        const bool open = OpenClipboard(nullptr) != FALSE;
        SetEvent(opened);
        WaitForSingleObject(release, 20000);
        if (open) CloseClipboard();
      });
      WaitForSingleObject(opened, 10000);
    }
    RunMainDialog(driver, [&](HWND main) {
      mainWindow = main;
      driver.Then([&](HWND password) {
        owner = GetWindow(password, GW_OWNER);
        editAtStart = WindowText(GetDlgItem(password, IDC_PASSWORD));
        editHadFocus = GetFocus() == GetDlgItem(password, IDC_PASSWORD);
        SetText(password, IDC_PASSWORD, c.typed);
        PostCommand(password, c.passwordButton);
      });
      if (c.reportAnswer != 0) driver.Then(AnswerBox(&report, c.reportAnswer));
      if (c.clipboard == Clipboard::kHeldOpen || c.reportAnswer == 0) driver.Then(AnswerBox(&last, IDOK));
      Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    });
    SetEvent(release);
    if (holder.joinable()) holder.join();
    CloseHandle(opened);
    CloseHandle(release);

    EXPECT_EQ(editAtStart, L"") << c.name;
    EXPECT_TRUE(editHadFocus) << c.name;
    EXPECT_EQ(owner, mainWindow) << c.name;
    const BoxSeen& shown = last.shown ? last : report;
    EXPECT_EQ(shown.caption, c.caption) << c.name;
    EXPECT_EQ(shown.text, c.text) << c.name;
    EXPECT_EQ(shown.hasIcon, c.icon) << c.name;
    if (c.reportAnswer != 0) {
      EXPECT_EQ(report.buttons, (std::set<int>{IDYES, IDNO})) << c.name;
    }
    EXPECT_EQ(ClipboardText(), c.clipboard == Clipboard::kReport ? kStartReportOnTheClipboard : "sentinel") << c.name;
    EXPECT_EQ(driver.Pending(), 0u) << c.name;
    EXPECT_EQ(driver.Unexpected(), 0) << c.name;
  }
}

TEST(MainDialog, CancelledPasswordDialogShowsNothingAndTheNextOpensEmpty) {
  ModalDriver driver;
  std::wstring secondEdit = L"?";
  RunMainDialog(driver, [&](HWND main) {
    driver.Then([](HWND password) {
      SetText(password, IDC_PASSWORD, L"00F0け 0#X1T00 >0100");
      PostCommand(password, IDCANCEL);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    driver.Then([&](HWND password) {
      secondEdit = WindowText(GetDlgItem(password, IDC_PASSWORD));
      PostCommand(password, IDCANCEL);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
  });
  EXPECT_EQ(secondEdit, L"");
  EXPECT_EQ(driver.Unexpected(), 0);
  EXPECT_EQ(driver.Pending(), 0u);
}

TEST(StatusLine, FollowsEveryChoiceAndEveryTypedNumberAtOnce) {
  struct Step {
    const char* name;
    std::function<void(HWND)> act;
    std::wstring mark;
  };
  const Step steps[] = {
      {"start", [](HWND) {}, kFormTaken},
      {"a dungeon that takes no missions", [](HWND m) { ChooseRow(m, IDC_DUNGEON, 63); }, kFormRefused},
      {"back to the first dungeon", [](HWND m) { ChooseRow(m, IDC_DUNGEON, 0); }, kFormTaken},
      // Another program's CB_SETCURSEL sends no notice; the form follows the list all the same.
      {"a dungeon set with no notice", [](HWND m) { SendDlgItemMessageW(m, IDC_DUNGEON, CB_SETCURSEL, 63, 0); },
       kFormRefused},
      {"and set back with no notice", [](HWND m) { SendDlgItemMessageW(m, IDC_DUNGEON, CB_SETCURSEL, 0, 0); }, kFormTaken},
      {"a floor beyond the last, typed", [](HWND m) { SetText(m, IDC_FLOOR, L"99"); }, kFormRefused},
      {"the floor typed back", [](HWND m) { SetText(m, IDC_FLOOR, L"3"); }, kFormTaken},
      // Without the field's own notification: the up-down writes its position into the floor edit.
      {"the floor's up arrow, past the last floor", [](HWND m) { SendDlgItemMessageW(m, IDC_FLOOR_SPIN, UDM_SETPOS32, 0, 4); },
       kFormRefused},
      {"the floor's arrow back", [](HWND m) { SendDlgItemMessageW(m, IDC_FLOOR_SPIN, UDM_SETPOS32, 0, 3); }, kFormTaken},
      {"a friend area on a mission of too low a rank", [](HWND m) { ChooseRow(m, IDC_REWARD_TYPE, 4); }, kFormRefused},
      {"a reward in money", [](HWND m) { ChooseRow(m, IDC_REWARD_TYPE, 0); }, kFormTaken},
      {"a client that never asks for help", [](HWND m) { ChooseRow(m, IDC_CLIENT, 0); }, kFormRefused},
      {"the client back", [](HWND m) { ChooseRow(m, IDC_CLIENT, 1); }, kFormTaken},
      // With hidden mode off the hidden fields do not make the mission, so they change nothing.
      {"an ID beyond 16 bits in the hidden field", [](HWND m) { SetText(m, IDC_MAIL_ID, L"70000"); }, kFormTaken},
  };
  ModalDriver driver;
  std::wstring atStart, afterHiddenEdit;
  RunMainDialog(driver, [&](HWND main) {
    EXPECT_TRUE(Visible(main, IDC_STATUS));
    atStart = Status(main);
    for (const Step& step : steps) {
      step.act(main);
      const std::wstring status = Status(main);
      EXPECT_TRUE(StartsWith(status, step.mark)) << step.name << ": " << testing::PrintToString(status);
      EXPECT_GT(status.size(), step.mark.size()) << step.name << ": the mark alone, without its sentence";
    }
    afterHiddenEdit = Status(main);
  });
  EXPECT_EQ(afterHiddenEdit, atStart);
  EXPECT_EQ(driver.Unexpected(), 0);
}

TEST(StatusLine, ShowsAnAnalysedPasswordUntilTheFormChanges) {
  // The start password, and the same with its checksum symbol s9 changed (Ｔ to Ｒ): still reported,
  // but not what the game takes.
  const std::wstring intact = std::wstring(kStartPassword);
  const std::wstring badChecksum = L"００Ｆ０け　０＃Ｘ１Ｒ００　＞０１００";
  ModalDriver driver;
  std::wstring withIntactReport, withBadReport, afterBadReport, afterListChange, afterError, afterCancel;
  BoxSeen report, badReport, error;
  RunMainDialog(driver, [&](HWND main) {
    driver.Then(TypePassword(intact));
    driver.Then([&](HWND box) {
      withIntactReport = Status(main);
      AnswerBox(&report, IDNO)(box);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);

    driver.Then(TypePassword(badChecksum));
    driver.Then([&](HWND box) {
      withBadReport = Status(main);
      AnswerBox(&badReport, IDNO)(box);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    afterBadReport = Status(main);

    // Cancel analyses nothing and changes nothing.
    driver.Then([](HWND password) { PostCommand(password, IDCANCEL); });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    afterCancel = Status(main);

    ChooseRow(main, IDC_DUNGEON, 0);
    afterListChange = Status(main);

    // A text that is no password leaves no analysed verdict behind.
    driver.Then(TypePassword(badChecksum));
    driver.Then(AnswerBox(&report, IDNO));
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    driver.Then(TypePassword(L"abc"));
    driver.Then(AnswerBox(&error, IDOK));
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    afterError = Status(main);
  });
  EXPECT_TRUE(StartsWith(withIntactReport, kAnalysedTaken)) << testing::PrintToString(withIntactReport);
  EXPECT_TRUE(StartsWith(withBadReport, kAnalysedRefused)) << testing::PrintToString(withBadReport);
  // The report keeps its exact text: the verdict is on the status line only.
  EXPECT_EQ(badReport.text.find(L"判定"), std::wstring::npos);
  EXPECT_EQ(afterBadReport, withBadReport);
  EXPECT_EQ(afterCancel, withBadReport);
  EXPECT_TRUE(StartsWith(afterListChange, kFormTaken)) << testing::PrintToString(afterListChange);
  EXPECT_EQ(error.caption, L"エラー");
  EXPECT_TRUE(StartsWith(afterError, kFormTaken)) << testing::PrintToString(afterError);
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(driver.Unexpected(), 0);
}

// The status control must hold its longest text: two lines of 36 full-width characters, in the
// dialog's own font, without clipping either way.
TEST(StatusLine, HoldsTwoLinesOfThirtySixFullWidthCharacters) {
  ModalDriver driver;
  RECT client{}, needed{};
  RunMainDialog(driver, [&](HWND main) {
    HWND status = GetDlgItem(main, IDC_STATUS);
    GetClientRect(status, &client);
    const std::wstring line(36, L'漢');
    const std::wstring text = line + L"\n" + line;
    HDC dc = GetDC(status);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(status, WM_GETFONT, 0, 0)));
    needed = {0, 0, client.right, 0};
    // The static control draws its text with these flags (SS_LEFT, SS_NOPREFIX).
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(status, dc);
  });
  EXPECT_LE(needed.right, client.right) << "a line is wider than the control";
  EXPECT_LE(needed.bottom, client.bottom) << "two lines are taller than the control";
  EXPECT_GT(needed.bottom, 0);
}

// The phrase of the default unlock digest; a build configured with another digest skips the
// unlock tests (the end-to-end tests take the phrase from their environment).
const std::wstring kUnlockPhrase = L"secret mail";
bool BuiltWithTheDefaultDigest() { return IsUnlockPhrase("secret mail", UnlockDigest); }

constexpr int kHiddenControls[] = {IDC_MAIL_TEXT_LABEL, IDC_MAIL_ID_LABEL, IDC_MAIL_TEXT,
                                   IDC_MAIL_ID,         IDC_MAIL_TEXT_SPIN, IDC_MAIL_ID_SPIN};

TEST(HiddenMode, ThePhraseShowsTheConfirmationThenTheSixControlsAndIsDecodedAfterwards) {
  if (!BuiltWithTheDefaultDigest()) GTEST_SKIP() << "built with another QUORVEL_UNLOCK_DIGEST";
  ModalDriver driver;
  BoxSeen confirmation, again;
  HWND confirmationOwner = nullptr, mainWindow = nullptr;
  int visibleWhileOpen = -1;
  int visibleAfter = -1;
  bool selectionsKept = false, enablesKept = false;
  std::wstring statusBeforeId, statusWithId;
  RunMainDialog(driver, [&](HWND main) {
    mainWindow = main;
    // A choice before the unlock, which the unlock must leave as it is.
    ChooseRow(main, IDC_OBJECTIVE, 3);
    driver.Then(TypePassword(kUnlockPhrase));
    driver.Then([&](HWND box) {
      confirmationOwner = GetWindow(box, GW_OWNER);
      visibleWhileOpen = 0;
      for (int id : kHiddenControls) visibleWhileOpen += Visible(main, id) ? 1 : 0;
      AnswerBox(&confirmation, IDOK)(box);
    });
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
    visibleAfter = 0;
    for (int id : kHiddenControls) visibleAfter += Visible(main, id) ? 1 : 0;
    selectionsKept = CurSel(main, IDC_OBJECTIVE) == 3 && CurSel(main, IDC_ITEM) == 55 && CurSel(main, IDC_CLIENT) == 1;
    enablesKept = Enabled(main, IDC_ITEM) && !Enabled(main, IDC_TARGET);
    // The ID field now makes the mission: one beyond 16 bits changes what the status line says.
    statusBeforeId = Status(main);
    SetText(main, IDC_MAIL_ID, L"70000");
    statusWithId = Status(main);

    // Hidden mode is on for good: the phrase is now a password like any other, and not one.
    driver.Then(TypePassword(kUnlockPhrase));
    driver.Then(AnswerBox(&again, IDOK));
    Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
  });

  ASSERT_TRUE(confirmation.shown);
  EXPECT_EQ(confirmation.caption, kAppName);
  EXPECT_EQ(confirmation.text, L"隠しモードを有効にしました");
  EXPECT_FALSE(confirmation.hasIcon);
  EXPECT_EQ(confirmation.buttons, std::set<int>{IDOK});
  EXPECT_EQ(confirmationOwner, mainWindow);
  EXPECT_EQ(visibleWhileOpen, 0) << "the controls appear only once the box is closed";
  EXPECT_EQ(visibleAfter, 6);
  EXPECT_TRUE(selectionsKept);
  EXPECT_TRUE(enablesKept);
  EXPECT_TRUE(StartsWith(statusBeforeId, kFormTaken)) << testing::PrintToString(statusBeforeId);
  EXPECT_NE(statusWithId, statusBeforeId);
  EXPECT_EQ(again.caption, L"エラー");
  EXPECT_EQ(again.text, L"無効なパスワード。\n誤字脱字がないか確認してください。");
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(driver.Unexpected(), 0);
}

TEST(HiddenMode, TextsThatAreNotThePhraseAreDecodedAndUnlockNothing) {
  if (!BuiltWithTheDefaultDigest()) GTEST_SKIP() << "built with another QUORVEL_UNLOCK_DIGEST";
  // Each hashed as typed: another case, the full-width forms, the empty text. The phrase with
  // characters that Shift-JIS lacks is not the phrase, although those characters are dropped when
  // the text is read as a password.
  for (const std::wstring typed : {L"Secret mail", L"ｓｅｃｒｅｔ　ｍａｉｌ", L"", L"secret mail\U0001F600",
                                   L"secret\u00E9 mail", L"\U0001F600secret mail"}) {
    ModalDriver driver;
    BoxSeen box;
    int visible = -1;
    RunMainDialog(driver, [&](HWND main) {
      driver.Then(TypePassword(typed));
      driver.Then(AnswerBox(&box, IDOK));
      Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
      visible = 0;
      for (int id : kHiddenControls) visible += Visible(main, id) ? 1 : 0;
    });
    EXPECT_EQ(box.caption, L"エラー");
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(driver.Unexpected(), 0);
  }
}

TEST(HiddenMode, CreationReadsTheIdAndMailTextFieldsOnceUnlocked) {
  if (!BuiltWithTheDefaultDigest()) GTEST_SKIP() << "built with another QUORVEL_UNLOCK_DIGEST";
  struct Case {
    const char* name;
    std::function<void(HWND)> setUp;
    std::wstring password;
  };
  const Case cases[] = {
      {"empty fields give 0", [](HWND) {}, std::wstring(kStartPassword)},
      {"every field at its last row",
       [](HWND m) {
         ChooseRow(m, IDC_OBJECTIVE, 3);
         ChooseRow(m, IDC_CLIENT, 423);
         ChooseRow(m, IDC_ITEM, 239);
         ChooseRow(m, IDC_REWARD_TYPE, 2);
         ChooseRow(m, IDC_REWARD_ITEM, 239);
         ChooseRow(m, IDC_DUNGEON, 97);
         SetText(m, IDC_FLOOR, L"99");
         SetText(m, IDC_MAIL_TEXT, L"255");
         SetText(m, IDC_MAIL_ID, L"65535");
       },
       L"１んひ６キ　０ムモＮＶミん　Ｄ０キん（"},
      // Beyond the up-down's range, used as typed: the bits above 15 reach the dungeon's.
      {"ID 70000 as typed", [](HWND m) { SetText(m, IDC_MAIL_ID, L"70000"); }, L"０サＦ０け　０＃Ｘ１め００　＞０１ひ８"},
  };
  for (const Case& c : cases) {
    ModalDriver driver;
    BoxSeen confirmation, created;
    RunMainDialog(driver, [&](HWND main) {
      driver.Then(TypePassword(kUnlockPhrase));
      driver.Then(AnswerBox(&confirmation, IDOK));
      Notify(main, IDC_ANALYSE_MAIL, BN_CLICKED);
      c.setUp(main);
      driver.Then(AnswerBox(&created, IDOK));
      Notify(main, IDC_CREATE_MAIL, BN_CLICKED);
    });
    ASSERT_TRUE(confirmation.shown) << c.name;
    EXPECT_EQ(created.text, c.password) << c.name;
    EXPECT_EQ(driver.Unexpected(), 0) << c.name;
  }
}

}  // namespace
}  // namespace quorvel::test
