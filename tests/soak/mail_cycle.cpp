// The soak's cycle. The report is checked against what the form showed (the rows chosen, the floor
// typed) and the clipboard against the report, so a cycle proves the round trip through the user's
// eyes, not only that boxes came and went.
#include "tests/soak/mail_cycle.h"

#include <stdexcept>
#include <vector>

#include "tests/e2e/support/clipboard.h"
#include "tests/e2e/support/text.h"
#include "tests/e2e/support/windows.h"

namespace quorvel::soak {
namespace {

using e2e::DialogView;
using e2e::ToUtf8;
using e2e::WithCrLf;

constexpr wchar_t kReportCaption[] = L"解析結果";
constexpr wchar_t kCopyQuestion[] = L"\n\nクリップボードにコピーしますか？";
constexpr int kHighestTypedFloor = 99;

// Every list that a user may change, in the form's order: the enable rules that a choice sets
// apply to the lists after it.
constexpr int kLists[] = {e2e::id::kObjective,  e2e::id::kClient,     e2e::id::kTarget,     e2e::id::kItem,
                          e2e::id::kRewardType, e2e::id::kRewardItem, e2e::id::kRewardArea, e2e::id::kDungeon};

[[noreturn]] void Fail(const std::string& step, const std::wstring& seen = {}) {
  throw std::runtime_error(seen.empty() ? step : step + ": \"" + ToUtf8(seen) + "\"");
}

std::wstring SelectedText(HWND list) { return e2e::RowText(list, e2e::SelectedRow(list)); }

}  // namespace

struct MailCycle::FormView {
  std::wstring objective, client, dungeon;
  int floor = 0;
};

MailCycle::MailCycle(e2e::QuorvelApp& app, uint32_t seed, int distinctForms)
    : app_(app), seed_(seed), distinctForms_(distinctForms) {}

void MailCycle::Run(int cycle) {
  const FormView form = ChangeForm(cycle);
  const std::wstring password = CreatePassword();
  const std::wstring report = AnalyseAndCopy(password, form, cycle);
  ExpectClipboard(report);
  ExpectNoDialogOpen("the copy");
}

MailCycle::FormView MailCycle::ChangeForm(int cycle) {
  // Every list a user can reach (enabled) gets a row, so that the mail depends on the cycle's draw
  // alone; the objective and the reward type go first in kLists, so their enable rules decide which
  // of the others can be chosen. The lists left disabled keep their rows, which the mail ignores.
  random_.seed(seed_ + static_cast<uint32_t>(cycle % distinctForms_));
  for (int id : kLists) {
    HWND list = app_.control(id);
    if (!e2e::IsEnabled(list)) continue;
    const int rows = e2e::RowCount(list);
    if (rows < 1) Fail("the list " + std::to_string(id) + " has no rows");
    std::uniform_int_distribution<int> row(0, rows - 1);
    e2e::ChooseRow(list, row(random_));
  }
  FormView form;
  form.floor = std::uniform_int_distribution<int>(1, kHighestTypedFloor)(random_);
  app_.Type(e2e::id::kFloor, std::to_wstring(form.floor));
  form.objective = SelectedText(app_.control(e2e::id::kObjective));
  form.client = SelectedText(app_.control(e2e::id::kClient));
  form.dungeon = SelectedText(app_.control(e2e::id::kDungeon));
  return form;
}

std::wstring MailCycle::CreatePassword() {
  const DialogView box = app_.CreateMail();
  if (box.caption != e2e::kAppName) Fail("the password box's caption is", box.caption);
  if (box.buttonIds != std::vector<int>{IDOK}) Fail("the password box has other buttons than OK", box.text);
  if (box.text.empty()) Fail("the password box is empty");
  e2e::Answer(box, IDOK);
  ExpectNoDialogOpen("the password box");
  return box.text;
}

std::wstring MailCycle::AnalyseAndCopy(const std::wstring& password, const FormView& form, int cycle) {
  // Something else on the clipboard first, so that a copy that did not happen cannot pass on the
  // previous cycle's report.
  e2e::PutOnClipboard(L"soak cycle " + std::to_wstring(cycle));

  const std::optional<DialogView> box = app_.Analyse(password);
  if (!box) Fail("no box after analysing the password", password);
  if (box->caption != kReportCaption) Fail("the analysis showed \"" + ToUtf8(box->caption) + "\"", box->text);
  if (box->buttonIds != std::vector<int>{IDYES, IDNO}) Fail("the report box has other buttons than Yes and No");
  const std::wstring question = kCopyQuestion;
  if (box->text.size() <= question.size() ||
      box->text.compare(box->text.size() - question.size(), question.size(), question) != 0) {
    Fail("the report box does not end with the copy question", box->text);
  }
  const std::wstring report = box->text.substr(0, box->text.size() - question.size());

  if (report.compare(0, report.find(L'\n'), password) != 0) Fail("the report's first line is not the password", report);
  const std::wstring lines[] = {L"\n目的：" + form.objective + L"\n", L"\n依頼主：" + form.client + L"\n",
                                L"\nダンジョン：" + form.dungeon + L"\n",
                                L"\nフロア：" + std::to_wstring(form.floor) + L"\n"};
  for (const std::wstring& line : lines) {
    if (report.find(line) == std::wstring::npos) {
      Fail("the report lacks the line " + ToUtf8(line.substr(1, line.size() - 2)), report);
    }
  }

  e2e::Answer(*box, IDYES);
  return report;
}

void MailCycle::ExpectClipboard(const std::wstring& report) {
  const std::wstring expected = WithCrLf(report);
  e2e::ClipboardContents pasted;
  HWND box = nullptr;
  // The copy is done before the program is back in its loop; the clipboard is read until it holds
  // the report, or until a box (the copy error) shows instead.
  e2e::WaitUntil([&] {
    pasted = e2e::ReadClipboard();
    if (pasted.unicode == expected) return true;
    box = e2e::WaitForNewDialog(app_.process().id(), {app_.main()}, e2e::milliseconds{0});
    return box != nullptr;
  });
  if (box) Fail("a box showed instead of the copy", e2e::ReadDialog(box).text);
  if (pasted.unicode != expected) Fail("the clipboard does not hold the report", pasted.unicode.value_or(L"(no text)"));
  if (pasted.text != e2e::ToCodePage932(expected)) Fail("the clipboard's CF_TEXT is not the report in code page 932");
}

void MailCycle::ExpectNoDialogOpen(const char* after) {
  if (HWND box = e2e::WaitForNewDialog(app_.process().id(), {app_.main()}, e2e::milliseconds{0})) {
    Fail(std::string("a box is still open after ") + after, e2e::ReadDialog(box).text);
  }
}

}  // namespace quorvel::soak
