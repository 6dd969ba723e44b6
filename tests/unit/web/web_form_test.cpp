// The page's binding (web/binding/web_form.h): a text analysed after others gives what a fresh
// binding gives for it alone, whatever came before (the binding converts only what a keystroke
// added); the field table as the page is told it; the clipboard's line ends.
#include "web/binding/web_form.h"

#include "form/form_fields.h"
#include "text/shift_jis.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

void ExpectSameAnalysis(const WebAnalysis& seen, const WebAnalysis& fresh, const std::string& label) {
  EXPECT_EQ(seen.outcome, fresh.outcome) << label;
  EXPECT_EQ(seen.report, fresh.report) << label;
  EXPECT_EQ(seen.verdictOfPassword, fresh.verdictOfPassword) << label;
  EXPECT_EQ(seen.verdict, fresh.verdict) << label;
}

TEST(WebForm, EachTextOfATypingSessionReadsAsItWouldAlone) {
  WebForm form;
  const std::string password = form.CreatedPassword();
  // Typing one character at a time, then edits that do not extend the text before: a character
  // changed in the middle, one taken away, bytes that are no UTF-8 then more after them, a character
  // without a Shift-JIS form, and the whole password again.
  std::vector<std::string> texts;
  for (std::size_t at = 1; at <= password.size(); ++at) {
    if (at == password.size() || (static_cast<unsigned char>(password[at]) & 0xC0) != 0x80) {
      texts.push_back(password.substr(0, at));
    }
  }
  std::string edited = password;
  edited.replace(0, 3, "\xEF\xBC\x91");  // ０ made １
  texts.push_back(edited);
  texts.push_back(password.substr(0, password.size() - 3));
  texts.push_back(password + "\xE3");         // half a character
  texts.push_back(password + "\xE3\x81\x82");  // and then all of one
  texts.push_back(password.substr(0, 6) + "\xF0\x9F\x98\x80" + password.substr(6));
  texts.push_back(password.substr(0, 6) + "\xF0\x9F\x98\x80" + password.substr(6) + " ");
  texts.push_back(password);
  texts.push_back(password + " ");

  for (const std::string& text : texts) {
    WebForm alone;
    ExpectSameAnalysis(form.Analyse(text, false), alone.Analyse(text, false), text);
  }
  EXPECT_EQ(form.Analyse(password, false).outcome, AnalysisOutcome::kReport);
}

TEST(WebForm, TheUnlockTakesHiddenModeIntoTheFormItself) {
  WebForm form;
  EXPECT_EQ(form.EnabledFields() & (1u << static_cast<int>(FormField::kMailId)), 0u);
  const WebAnalysis typed = form.Analyse("secret mail", false);  // a keystroke never unlocks
  EXPECT_EQ(typed.outcome, AnalysisOutcome::kInvalid);
  const WebAnalysis unlocked = form.Analyse("secret mail", true);
  ASSERT_EQ(unlocked.outcome, AnalysisOutcome::kUnlocked);
  EXPECT_FALSE(unlocked.confirmation.empty());
  EXPECT_TRUE(unlocked.hiddenModeAfter);
  EXPECT_NE(form.EnabledFields() & (1u << static_cast<int>(FormField::kMailId)), 0u);
  form.SetTyped(static_cast<int>(FormField::kMailId), "70000");
  EXPECT_EQ(form.FieldValue(static_cast<int>(FormField::kMailId)), 70000);
}

// The page is told which characters the reading passed over, in the core's own words.
TEST(WebForm, NamesTheCharactersTheReadingPassedOver) {
  WebForm form;
  const auto utf8 = [](std::u8string_view text) { return std::string(text.begin(), text.end()); };
  const WebAnalysis slipped = form.Analyse(utf8(u8"00F0け 0SX6チ6y0 P010>"), false);
  EXPECT_EQ(slipped.outcome, AnalysisOutcome::kReport);
  EXPECT_EQ(slipped.skipped, utf8(u8"ｙは使えない文字なので読み飛ばしました"));
  EXPECT_EQ(form.Analyse(utf8(u8"00F0け 0SX6チ60 P010>"), false).skipped, "");
}

TEST(WebFields, TheTableAsThePageIsToldIt) {
  const std::vector<WebField> fields = WebFields();
  ASSERT_EQ(fields.size(), static_cast<std::size_t>(kFormFieldCount));
  EXPECT_EQ(fields[4].name, "rewardType");
  EXPECT_EQ(fields[4].kind, "list");
  EXPECT_EQ(fields[4].label, "報酬の種類");
  EXPECT_EQ(fields[4].rows.size(), static_cast<std::size_t>(fields[4].max + 1));
  EXPECT_EQ(fields[8].name, "floor");
  EXPECT_EQ(fields[8].kind, "number");
  EXPECT_EQ(fields[8].start, "3");
  EXPECT_EQ(fields[8].min, 2);
  EXPECT_EQ(fields[8].max, 99);
  EXPECT_EQ(fields[10].kind, "hiddenModeNumber");
  EXPECT_EQ(fields[10].start, "");
}

// The page's rows are the window's rows in UTF-8, and a list of the same catalog as an earlier one
// names it (the page is sent those rows once).
TEST(WebFields, ListsShowTheWindowsRowsAndNameTheirTwins) {
  const std::vector<WebField> fields = WebFields();
  for (const FormFieldInfo& info : kFormFields) {
    const WebField& field = fields[static_cast<std::size_t>(info.id)];
    SCOPED_TRACE(field.name);
    if (info.kind != FieldKind::kList) {
      EXPECT_TRUE(field.rows.empty());
      continue;
    }
    ASSERT_EQ(field.rows.size(), static_cast<std::size_t>(info.rowCount));
    for (int32_t row = 0; row < info.rowCount; ++row) EXPECT_EQ(field.rows[static_cast<std::size_t>(row)], Utf8FromShiftJis(info.rows[row]));
  }
  const auto rowsOf = [&fields](const char* name) {
    for (const WebField& field : fields) {
      if (field.name == name) return field.rowsOf;
    }
    return std::string("(no such field)");
  };
  EXPECT_EQ(rowsOf("client"), "");
  EXPECT_EQ(rowsOf("target"), "client");
  EXPECT_EQ(rowsOf("item"), "");
  EXPECT_EQ(rowsOf("rewardItem"), "item");
  EXPECT_EQ(rowsOf("dungeon"), "");
}

// What a list shows after a row's text: the refused rows' marks and, where two rows would still read
// alike, their numbers; no two rows of a list read the same, and the rows themselves are unchanged.
TEST(WebFields, ListsMarkRefusedRowsAndTellTwinsApart) {
  const std::vector<WebField> fields = WebFields();
  const auto shown = [&fields](FormField list, int32_t row) {
    const WebField& field = fields[static_cast<std::size_t>(list)];
    std::string text(field.rows[static_cast<std::size_t>(row)]);
    for (const auto& [noted, note] : field.notes) {
      if (noted == row) text += note;
    }
    return text;
  };
  struct Case {
    FormField list;
    int32_t row;
    const char* shown;
  };
  const Case cases[] = {
      {FormField::kDungeon, 12, "じゅひょうのもり　おくち"},
      {FormField::kDungeon, 67, "じゅひょうのもり　おくち（依頼不可）"},
      {FormField::kDungeon, 53, "とおぼえのもり"},
      {FormField::kDungeon, 68, "とおぼえのもり（依頼不可）"},
      {FormField::kDungeon, 64, "---（依頼不可）（64番）"},
      {FormField::kDungeon, 65, "---（依頼不可）（65番）"},
      {FormField::kDungeon, 0, "ちいさなもり"},
      {FormField::kClient, 0, "■■■か（空き番）"},
      {FormField::kClient, 25, "ピカチュウ"},
      {FormField::kTarget, 25, "ピカチュウ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.list, c.row), c.shown) << fields[static_cast<std::size_t>(c.list)].name << " " << c.row;
  }
  for (const FormFieldInfo& info : kFormFields) {
    if (info.kind != FieldKind::kList) continue;
    SCOPED_TRACE(info.name);
    std::set<std::string> seen;
    int32_t last = -1;
    for (const auto& [row, note] : fields[static_cast<std::size_t>(info.id)].notes) {
      EXPECT_GT(row, last);  // in row order, each row once
      last = row;
      EXPECT_FALSE(note.empty());
    }
    for (int32_t row = 0; row < info.rowCount; ++row) EXPECT_TRUE(seen.insert(shown(info.id, row)).second) << row;
  }
}

TEST(ClipboardText, LinesEndInCrLf) {
  EXPECT_EQ(ClipboardText("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(ClipboardText(""), "");
}

}  // namespace
}  // namespace quorvel
