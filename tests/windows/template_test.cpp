// The compiled dialog templates against the form's layout: every control's id, class, style,
// position, size, text and place in the tab order, and the dialogs' own styles, caption and font.
// The resource compiler adds default styles of its own to each statement; this pins what ends up
// in the executable.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "form/form_fields.h"
#include "ui/form_controls.h"
#include "ui/framework/code_page.h"
#include "ui/framework/dialog_font.h"
#include "ui/resources/resource.h"
#include "version.h"  // generated from the project's version

namespace {

struct Control {
  int id;
  std::wstring windowClass;  // predefined classes by name: Button, Edit, Static, ComboBox
  DWORD style;
  short x, y, cx, cy;
  std::wstring text;
};

struct Template {
  DWORD style = 0, exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::wstring caption, font;
  WORD pointSize = 0;
  std::vector<Control> controls;
};

// Reads the template of dialog id from the module: DLGTEMPLATE or DLGTEMPLATEEX with their items
// (the layouts documented under "DLGTEMPLATEEX structure" and "DLGITEMTEMPLATEEX structure").
class Reader {
 public:
  explicit Reader(const BYTE* p) : m_p(p) {}
  template <typename T>
  T Read() {
    T value;
    std::memcpy(&value, m_p, sizeof value);
    m_p += sizeof value;
    return value;
  }
  std::wstring String() {
    std::wstring s;
    for (wchar_t c; (c = Read<wchar_t>()) != 0;) s += c;
    return s;
  }
  // A name or an ordinal: 0xFFFF and a number.
  std::wstring NameOrOrdinal() {
    WORD first;
    std::memcpy(&first, m_p, 2);
    if (first == 0xFFFF) {
      m_p += 2;
      return L"#" + std::to_wstring(Read<WORD>());
    }
    return String();
  }
  void AlignToDword(const BYTE* base) { m_p += (4 - (m_p - base) % 4) % 4; }
  void Skip(std::size_t n) { m_p += n; }

 private:
  const BYTE* m_p;
};

std::wstring ClassName(std::wstring name) {
  if (name == L"#128") return L"Button";
  if (name == L"#129") return L"Edit";
  if (name == L"#130") return L"Static";
  if (name == L"#133") return L"ComboBox";
  return name;
}

// The bytes of dialog id's template in the module.
std::pair<const BYTE*, std::size_t> TemplateBytes(int id) {
  HRSRC found = FindResourceExW(nullptr, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id), MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
  if (found == nullptr) return {nullptr, 0};
  return {static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

Template ParseTemplate(const BYTE* base) {
  Template t;
  if (base == nullptr) return t;
  Reader r(base);
  const bool extended = reinterpret_cast<const WORD*>(base)[1] == 0xFFFF;
  WORD count;
  if (extended) {
    r.Skip(8);  // version, signature, help id
    t.exStyle = r.Read<DWORD>();
    t.style = r.Read<DWORD>();
  } else {
    t.style = r.Read<DWORD>();
    t.exStyle = r.Read<DWORD>();
  }
  count = r.Read<WORD>();
  t.x = r.Read<short>(), t.y = r.Read<short>(), t.cx = r.Read<short>(), t.cy = r.Read<short>();
  r.NameOrOrdinal();  // menu
  r.NameOrOrdinal();  // class
  t.caption = r.String();
  if (t.style & DS_SETFONT) {
    t.pointSize = r.Read<WORD>();
    if (extended) r.Skip(4);  // weight, italic, character set
    t.font = r.String();
  }
  for (WORD i = 0; i < count; ++i) {
    r.AlignToDword(base);
    Control c;
    if (extended) {
      r.Skip(4);  // help id
      r.Read<DWORD>();  // extended style
      c.style = r.Read<DWORD>();
    } else {
      c.style = r.Read<DWORD>();
      r.Read<DWORD>();
    }
    c.x = r.Read<short>(), c.y = r.Read<short>(), c.cx = r.Read<short>(), c.cy = r.Read<short>();
    c.id = extended ? static_cast<int>(r.Read<DWORD>()) : static_cast<short>(r.Read<WORD>());
    c.windowClass = ClassName(r.NameOrOrdinal());
    c.text = r.NameOrOrdinal();
    r.Skip(r.Read<WORD>());  // creation data
    t.controls.push_back(c);
  }
  return t;
}

Template LoadTemplate(int id) { return ParseTemplate(TemplateBytes(id).first); }

void ExpectControls(const Template& t, const std::vector<Control>& expected) {
  ASSERT_EQ(t.controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Control& a = t.controls[i];
    const Control& e = expected[i];
    SCOPED_TRACE("control #" + std::to_string(i + 1));
    EXPECT_EQ(a.id, e.id);
    EXPECT_EQ(_wcsicmp(a.windowClass.c_str(), e.windowClass.c_str()), 0)  // class names ignore case
        << std::string(a.windowClass.begin(), a.windowClass.end());
    EXPECT_EQ(a.style, e.style) << std::hex << a.style << " != " << e.style;
    EXPECT_EQ(a.x, e.x);
    EXPECT_EQ(a.y, e.y);
    EXPECT_EQ(a.cx, e.cx);
    EXPECT_EQ(a.cy, e.cy);
    EXPECT_EQ(a.text, e.text);
  }
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_RIGHT | WS_GROUP;
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kNumber = kChild | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kUpDown = kChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;

TEST(Templates, MainDialog) {
  const Template t = LoadTemplate(IDD_MAIL_DIALOG);
  EXPECT_EQ(t.style, DWORD{WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT});
  EXPECT_EQ(t.exStyle, DWORD{WS_EX_APPWINDOW});
  EXPECT_EQ(t.caption, L"varizuv");
  EXPECT_EQ(t.font, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(t.pointSize, 9);
  EXPECT_EQ(t.cx, 319);
  EXPECT_EQ(t.cy, 230);  // the form's 203 and the status line below it
  ExpectControls(t, {
      {IDCANCEL, L"Button", kButton, 261, 182, 51, 14, L"終了"},
      {-1, L"Static", kLabel, 7, 17, 67, 8, L"目的"},
      {-1, L"Static", kLabel, 7, 35, 67, 8, L"依頼主"},
      {-1, L"Static", kLabel, 7, 55, 67, 8, L"救助対象"},
      {-1, L"Static", kLabel, 7, 75, 67, 8, L"探す／届けるアイテム"},
      {-1, L"Static", kLabel, 7, 95, 67, 8, L"報酬の種類"},
      {-1, L"Static", kLabel, 7, 115, 67, 8, L"報酬アイテム"},
      {-1, L"Static", kLabel, 7, 135, 67, 8, L"報酬エリア"},
      {IDC_OBJECTIVE, L"ComboBox", kList, 80, 14, 85, 73, L""},
      {IDC_CLIENT, L"ComboBox", kList, 80, 33, 85, 73, L""},
      {IDC_TARGET, L"ComboBox", kList | WS_DISABLED, 80, 53, 85, 74, L""},
      {IDC_ITEM, L"ComboBox", kList | WS_DISABLED, 80, 73, 85, 73, L""},
      {IDC_REWARD_TYPE, L"ComboBox", kList, 80, 93, 85, 67, L""},
      {IDC_REWARD_ITEM, L"ComboBox", kList | WS_DISABLED, 80, 113, 85, 70, L""},
      {IDC_REWARD_AREA, L"ComboBox", kList | WS_DISABLED, 80, 133, 85, 66, L""},
      {-1, L"Static", kLabel, 7, 155, 67, 8, L"ダンジョン"},
      {-1, L"Static", kLabel, 7, 174, 67, 8, L"フロア"},
      {IDC_DUNGEON, L"ComboBox", kList, 80, 153, 85, 78, L""},
      {IDC_FLOOR, L"Edit", kNumber, 80, 174, 85, 12, L""},
      {IDC_FLOOR_SPIN, L"msctls_updown32", kUpDown, 165, 175, 8, 10, L"Spin1"},
      {IDC_MAIL_TEXT_LABEL, L"Static", kLabel & ~WS_VISIBLE, 184, 17, 36, 8, L"文面"},
      {IDC_MAIL_ID_LABEL, L"Static", kLabel & ~WS_VISIBLE, 184, 35, 36, 8, L"ID"},
      {IDC_MAIL_TEXT, L"Edit", kNumber & ~WS_VISIBLE, 226, 16, 50, 12, L""},
      {IDC_MAIL_TEXT_SPIN, L"msctls_updown32", kUpDown & ~WS_VISIBLE, 276, 17, 10, 10, L"Spin2"},
      {IDC_MAIL_ID, L"Edit", kNumber & ~WS_VISIBLE, 226, 33, 50, 12, L""},
      {IDC_MAIL_ID_SPIN, L"msctls_updown32", (kUpDown | UDS_NOTHOUSANDS) & ~WS_VISIBLE, 276, 35, 10, 10, L"Spin3"},
      {IDC_CREATE_MAIL, L"Button", kButton, 261, 143, 51, 13, L"メール作成"},
      {IDC_ANALYSE_MAIL, L"Button", kButton, 261, 162, 51, 14, L"メール解析"},
      {IDC_STATUS, L"Static", kChild | SS_OWNERDRAW | SS_NOPREFIX | WS_GROUP, 7, 203, 305, 20, L""},
  });
}

const Control* ControlWithId(const Template& t, int id) {
  for (const Control& c : t.controls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

// The label that a user reads as a control's name: the text on its row nearest to its left.
const Control* LabelBeside(const Template& t, const Control& control) {
  const Control* best = nullptr;
  auto distance = [&](const Control& c) { return std::make_pair(std::abs(c.y - control.y), control.x - (c.x + c.cx)); };
  for (const Control& c : t.controls) {
    const bool text = _wcsicmp(c.windowClass.c_str(), L"Static") == 0 && (c.style & SS_TYPEMASK) == SS_RIGHT;
    if (!text || c.x + c.cx > control.x) continue;
    if (best == nullptr || distance(c) < distance(*best)) best = &c;
  }
  return best;
}

// The window starts as the form's table says of the start form: a list or number enabled, and a
// hidden-mode field's controls shown, exactly where the enable decision says the field counts; each
// field's label is the table's; each up-down drives its field (the control just before it).
TEST(Templates, MainDialogStartsAsTheFormTableDecides) {
  const Template t = LoadTemplate(IDD_MAIL_DIALOG);
  const quorvel::MailFormState start;
  for (const quorvel::FormFieldInfo& info : quorvel::kFormFields) {
    SCOPED_TRACE(info.name);
    const quorvel::FieldControls& ids = quorvel::ControlsOf(info.id);
    const Control* value = ControlWithId(t, ids.value);
    ASSERT_NE(value, nullptr);
    const bool counts = quorvel::FieldEnabled(start, info.id);
    std::vector<const Control*> controls = {value};
    for (int id : {ids.spin, ids.label}) {
      if (id == IDC_STATIC) continue;
      controls.push_back(ControlWithId(t, id));
      ASSERT_NE(controls.back(), nullptr) << id;
    }
    for (const Control* c : controls) {
      SCOPED_TRACE("control " + std::to_string(c->id));
      if (info.kind == quorvel::FieldKind::kHiddenModeNumber) {
        EXPECT_EQ((c->style & WS_VISIBLE) != 0, counts);
        EXPECT_EQ(c->style & WS_DISABLED, 0u);
      } else {
        EXPECT_NE(c->style & WS_VISIBLE, 0u);
        EXPECT_EQ((c->style & WS_DISABLED) == 0, counts);
      }
    }
    if (ids.spin != IDC_STATIC) {
      EXPECT_EQ(ControlWithId(t, ids.spin) - 1, value);
    }
    const Control* label = LabelBeside(t, *value);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, quorvel::WideFromShiftJis(info.label));
    if (ids.label != IDC_STATIC) {
      EXPECT_EQ(label->id, ids.label);
    }
  }
}

TEST(Templates, AboutBox) {
  const Template t = LoadTemplate(IDD_ABOUTBOX);
  EXPECT_EQ(t.style, DWORD{0x80C800C0});
  EXPECT_EQ(t.exStyle, DWORD{0});
  EXPECT_EQ(t.caption, L"quorvelのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(t.font, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(t.cx, 235);
  EXPECT_EQ(t.cy, 55);
  ASSERT_EQ(t.controls.size(), 4u);
  EXPECT_EQ(t.controls[0].text, L"#128");  // the icon
  EXPECT_FALSE(t.controls[2].text.empty());  // the second line's text is the program's own
  ExpectControls(t, {
      {-1, L"Static", 0x50000003, 11, 17, 20, 20, L"#128"},
      {-1, L"Static", 0x50020080, 40, 10, 119, 8, L"" QUORVEL_ABOUT_VERSION_LINE},
      {-1, L"Static", 0x50020000, 40, 25, 119, 8, t.controls[2].text},
      {IDOK, L"Button", 0x50030001, 178, 7, 50, 14, L"OK"},
  });
}

TEST(Templates, PasswordDialog) {
  const Template t = LoadTemplate(IDD_PASSWORD_DIALOG);
  EXPECT_EQ(t.style, DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT});
  EXPECT_EQ(t.caption, L"パスワード入力");
  EXPECT_EQ(t.font, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(t.cx, 187);
  EXPECT_EQ(t.cy, 53);
  ExpectControls(t, {
      {IDOK, L"Button", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 74, 32, 50, 14, L"OK"},
      {IDCANCEL, L"Button", kButton, 130, 32, 50, 14, L"ｷｬﾝｾﾙ"},
      {IDC_PASSWORD, L"Edit", kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 173, 12, L""},
  });
}

// Where the system lacks the templates' font, a dialog is made from a copy that names another: the
// copy differs in the face alone. Faces of odd and even lengths move the controls by different
// paddings, which must keep each control's template DWORD-aligned.
TEST(Templates, ACopyNamingAnotherFaceKeepsEverythingElse) {
  for (int id : {IDD_MAIL_DIALOG, IDD_ABOUTBOX, IDD_PASSWORD_DIALOG}) {
    const auto [bytes, size] = TemplateBytes(id);
    ASSERT_NE(bytes, nullptr) << id;
    const Template original = ParseTemplate(bytes);
    EXPECT_EQ(quorvel::TemplateFace(bytes, size), original.font) << id;
    for (const wchar_t* face : {L"A", L"AB", L"IPAPGothic", L"IPA Pゴシック", L"Noto Sans CJK JP Regular"}) {
      SCOPED_TRACE(std::to_string(id) + " with a face of " + std::to_string(std::wcslen(face)) + " characters");
      const std::vector<DWORD> copy = quorvel::TemplateWithFace(bytes, size, face);
      ASSERT_FALSE(copy.empty());
      const Template t = ParseTemplate(reinterpret_cast<const BYTE*>(copy.data()));
      EXPECT_EQ(t.font, face);
      EXPECT_EQ(quorvel::TemplateFace(copy.data(), copy.size() * sizeof(DWORD)), face);
      EXPECT_EQ(t.style, original.style);
      EXPECT_EQ(t.exStyle, original.exStyle);
      EXPECT_EQ(t.caption, original.caption);
      EXPECT_EQ(t.pointSize, original.pointSize);
      EXPECT_EQ(t.cx, original.cx);
      EXPECT_EQ(t.cy, original.cy);
      ExpectControls(t, original.controls);
    }
    // A template cut short is no template: no copy, no face.
    EXPECT_TRUE(quorvel::TemplateWithFace(bytes, 30, L"A").empty()) << id;
    EXPECT_EQ(quorvel::TemplateFace(bytes, 30), L"") << id;
  }
}

}  // namespace
