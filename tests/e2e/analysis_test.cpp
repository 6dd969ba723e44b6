// "メール解析" end to end: a password typed into the password dialog as a user types or pastes it,
// the report box or the error box read back, and the report on the clipboard as another program
// pasting it would find it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/clipboard.h"
#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"
#include "tests/support/start_mission.h"

namespace quorvel::e2e {
namespace {

using test::kStartPassword;
using test::kStartReport;
constexpr wchar_t kQuestion[] = L"\n\nクリップボードにコピーしますか？";
constexpr wchar_t kInvalidPassword[] = L"無効なパスワード。\n誤字脱字がないか確認してください。";
constexpr wchar_t kCopyFailed[] = L"コピーできませんでした。";
constexpr wchar_t kErrorCaption[] = L"エラー";
constexpr wchar_t kReportCaption[] = L"解析結果";
constexpr LCID kJapanese = 0x0411;

// The report part of a report box's text; empty when the box is not a report box.
std::wstring ReportOf(const DialogView& box) {
  const std::wstring question = kQuestion;
  if (box.caption != kReportCaption || box.text.size() < question.size() ||
      box.text.compare(box.text.size() - question.size(), question.size(), question) != 0) {
    return {};
  }
  return box.text.substr(0, box.text.size() - question.size());
}

void ExpectReportBox(const DialogView& box) {
  EXPECT_EQ(box.caption, kReportCaption) << ToUtf8(box.caption);
  EXPECT_FALSE(ReportOf(box).empty()) << ToUtf8(box.text);
  EXPECT_EQ(box.buttonIds, (std::vector<int>{IDYES, IDNO}));
  EXPECT_FALSE(box.showsIcon);
}

void ExpectErrorBox(const DialogView& box, const wchar_t* message) {
  EXPECT_EQ(box.caption, kErrorCaption) << ToUtf8(box.caption);
  EXPECT_EQ(box.text, message) << ToUtf8(box.text);
  EXPECT_EQ(box.buttonIds, std::vector<int>{IDOK});
  EXPECT_TRUE(box.showsIcon);
}

// Analyses `typed`, expects a report box, answers it and returns the report.
std::wstring ReportFor(QuorvelApp& app, std::wstring_view typed, int answer = IDNO) {
  std::optional<DialogView> box = app.Analyse(typed);
  if (!box) {
    ADD_FAILURE() << "no box for " << ToUtf8(typed);
    return {};
  }
  ExpectReportBox(*box);
  Answer(*box, answer);
  return ReportOf(*box);
}

TEST(AnalyseMail, ReportsTheStartPasswordTypedInEveryForm) {
  struct Typed {
    const char* name;
    std::wstring text;
  };
  const std::vector<Typed> forms = {
      {"full width", kStartPassword},
      {"ASCII with spaces", L"00F0け 0#X1T00 >0100"},
      {"letter O for zero, hyphens", L"OOF0け-O#X1TOO->O1OO"},
      {"no separators", L"００Ｆ０け０＃Ｘ１Ｔ００＞０１００"},
      {"characters that have no Shift-JIS form are passed over",
       L"００Ｆ０け　０＃Ｘ１Ｔ\u00C9００　＞０１００\U0001F600"},
      {"pasted with 99,981 characters after it", std::wstring(kStartPassword) + std::wstring(99981, L'a')},
  };
  QuorvelApp app;
  for (const Typed& form : forms) {
    SCOPED_TRACE(form.name);
    std::wstring report = ReportFor(app, form.text);
    EXPECT_EQ(report, kStartReport) << ToUtf8(report);
  }
}

// A password of half-width katakana reads as the full-width one; the report's echo line shows the
// normalised characters, so the reports are equal.
TEST(AnalyseMail, ReadsHalfWidthKatakanaAsFullWidth) {
  QuorvelApp app;
  std::wstring reference = ReportFor(app, L"００Ｆ０こ　０ＲＸＴヲ００　＞０１００");
  ASSERT_NE(reference.find(L"救助対象：ダーテング\n"), std::wstring::npos) << ToUtf8(reference);
  for (const wchar_t* typed : {L"00F0こ 0RXTｦ00 >0100", L"00F0こ 0RXTｦﾞ00 >0100"}) {
    SCOPED_TRACE(ToUtf8(typed));
    EXPECT_EQ(ReportFor(app, typed), reference);
  }
}

TEST(AnalyseMail, ShowsTheOneErrorBoxForEveryUnreadableText) {
  const std::wstring sixteen = L"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１０";
  const std::vector<std::pair<const char*, std::wstring>> texts = {
      {"empty", L""},
      {"16 symbols", sixteen},
      {"18 symbols", std::wstring(kStartPassword) + L"０"},
      {"25 symbols", std::wstring(kStartPassword) + L"00000000"},
      {"lower case", L"oof0け o#x1too >o1oo"},
      // A best-fit conversion would make the É a Ｅ, and a default-character one the emoji a ？,
      // each a 17th symbol that the user never typed.
      {"16 symbols and an accented letter", sixteen + L"\u00C9"},
      {"16 symbols and an emoji", sixteen + L"\U0001F600"},
      // Letters, not digits: Wine's edit control takes seconds to lay out a long run of digits.
      {"100,000 symbols", std::wstring(100000, L'X')},
      {"objective 5, out of range", L"００Ｇ０け　０ＳＸ１Ｔ００　＞０１００"},
  };
  QuorvelApp app;
  for (const auto& [name, text] : texts) {
    SCOPED_TRACE(name);
    std::optional<DialogView> box = app.Analyse(text);
    ASSERT_TRUE(box.has_value()) << "no box at all";
    ExpectErrorBox(*box, kInvalidPassword);
    Answer(*box, IDOK);
  }
}

TEST(AnalyseMail, CancelShowsNothingAndEveryDialogOpensEmpty) {
  QuorvelApp app;
  app.Choose(id::kObjective, 4);
  app.Choose(id::kItem, 100);
  for (int cancel : {0, 1}) {
    SCOPED_TRACE(cancel ? "Escape" : "ｷｬﾝｾﾙ");
    HWND dialog = app.OpenPasswordDialog();
    HWND edit = ControlOf(dialog, id::kPassword);
    EXPECT_EQ(TextOf(edit), L"");
    EXPECT_TRUE(WaitUntil([&] { return FocusOfThreadOf(dialog) == edit; })) << "the edit has the focus";
    EXPECT_EQ(TextOf(ControlOf(dialog, IDCANCEL)), L"ｷｬﾝｾﾙ");
    TypeText(edit, kStartPassword);
    if (cancel) {
      PostKey(edit, VK_ESCAPE);
    } else {
      PostClick(ControlOf(dialog, IDCANCEL));
    }
    ASSERT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(app.ShowsNoDialog());
  }
  // After a whole analysis too, the next dialog opens empty; and analysis changes no selection.
  ReportFor(app, kStartPassword);
  HWND dialog = app.OpenPasswordDialog();
  EXPECT_EQ(TextOf(ControlOf(dialog, id::kPassword)), L"");
  PostClick(ControlOf(dialog, IDCANCEL));
  ASSERT_TRUE(WaitUntilClosed(dialog));
  EXPECT_EQ(SelectedRow(app.control(id::kObjective)), 4);
  EXPECT_EQ(SelectedRow(app.control(id::kItem)), 100);
  EXPECT_TRUE(IsEnabled(app.control(id::kItem)));
}

TEST(ReportClipboard, YesCopiesTheReportInBothFormatsAndNoLeavesTheClipboard) {
  QuorvelApp app;
  const std::wstring before = L"前からあった内容 kept";
  PutOnClipboard(before);
  ReportFor(app, kStartPassword, IDNO);
  EXPECT_EQ(ReadClipboard().unicode, before);

  ReportFor(app, kStartPassword, IDYES);
  EXPECT_TRUE(app.ShowsNoDialog()) << "a successful copy is not confirmed";
  ClipboardContents pasted = ReadClipboard();
  const std::wstring expected = WithCrLf(kStartReport);
  ASSERT_TRUE(pasted.text.has_value());
  EXPECT_EQ(*pasted.text, ToCodePage932(expected));
  ASSERT_TRUE(pasted.unicode.has_value());
  EXPECT_EQ(*pasted.unicode, expected) << ToUtf8(*pasted.unicode);
  EXPECT_EQ(pasted.locale, kJapanese);
}

TEST(ReportClipboard, AClipboardHeldByAnotherProgramGivesTheCopyError) {
  QuorvelApp app;
  PutOnClipboard(L"unchanged");
  {
    ClipboardHold busy;
    std::optional<DialogView> report = app.Analyse(kStartPassword);
    ASSERT_TRUE(report.has_value());
    Answer(*report, IDYES);
    DialogView error = app.NextDialog();
    ExpectErrorBox(error, kCopyFailed);
    Answer(error, IDOK);
  }
  EXPECT_EQ(ReadClipboard().unicode, L"unchanged");
  EXPECT_TRUE(app.ShowsNoDialog());
}

}  // namespace
}  // namespace quorvel::e2e
