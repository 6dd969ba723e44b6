// The user's stories behind QuorvelApp: which window to wait for after each action.
#include "tests/e2e/support/quorvel_app.h"

#include <stdexcept>
#include <vector>

#include "tests/e2e/support/windows.h"

namespace quorvel::e2e {
namespace {

std::wstring& ProgramPathStorage() {
  static std::wstring path;
  return path;
}

// How long a dialog that should not come is given to show: a box appears within milliseconds of
// the action that opens it, once the program is back in a message loop.
constexpr milliseconds kNoDialogGrace{700};

}  // namespace

void SetProgramPath(std::wstring path) { ProgramPathStorage() = std::move(path); }

const std::wstring& ProgramPath() {
  if (ProgramPathStorage().empty()) throw std::runtime_error("no program to test was named");
  return ProgramPathStorage();
}

QuorvelApp::QuorvelApp() : process_(std::make_unique<ProgramProcess>(ProgramPath())) {
  main_ = WaitForDialogWithCaption(process_->id(), kMainCaption);
  if (!main_) throw std::runtime_error("the main window \"varizuv\" did not show");
}

HWND QuorvelApp::control(int id) const { return ControlOf(main_, id); }

void QuorvelApp::Choose(int listId, int row) { ChooseRow(control(listId), row); }

void QuorvelApp::Type(int editId, std::wstring_view text) { TypeText(control(editId), text); }

void QuorvelApp::Click(int buttonId) { PostClick(control(buttonId)); }

DialogView QuorvelApp::NextDialog(std::initializer_list<HWND> alsoKnown) {
  std::vector<HWND> known{main_};
  known.insert(known.end(), alsoKnown.begin(), alsoKnown.end());
  HWND found = WaitForNewDialog(process_->id(), known);
  if (!found) throw std::runtime_error("no dialog showed");
  return ReadDialog(found);
}

bool QuorvelApp::ShowsNoDialog() {
  Sync(main_);
  Deadline grace(kNoDialogGrace);
  while (!grace.Passed()) {
    if (NewDialogWindow(process_->id(), {main_})) return false;
    Sleep(10);
  }
  return IsEnabled(main_);
}

DialogView QuorvelApp::CreateMail() {
  Click(id::kCreateMail);
  return NextDialog();
}

HWND QuorvelApp::OpenPasswordDialog() {
  Click(id::kAnalyseMail);
  HWND dialog = WaitForDialogWithCaption(process_->id(), kPasswordCaption);
  if (!dialog) throw std::runtime_error("the password dialog did not show");
  return dialog;
}

std::optional<DialogView> QuorvelApp::Analyse(std::wstring_view typed) {
  HWND dialog = OpenPasswordDialog();
  TypeText(ControlOf(dialog, id::kPassword), typed);
  PostClick(ControlOf(dialog, IDOK));
  if (!WaitUntilClosed(dialog)) throw std::runtime_error("the password dialog did not close on OK");
  // Back in a message loop, the program has created whatever box the text gives; it may take a
  // moment more to show.
  Sync(main_);
  HWND box = nullptr;
  WaitUntil([&] { return (box = NewDialogWindow(process_->id(), {main_, dialog})) != nullptr; },
            kNoDialogGrace);
  if (!box) return std::nullopt;
  if (!WaitUntil([&] { return IsWindowVisible(box) != FALSE; })) {
    throw std::runtime_error("a dialog was made but never shown");
  }
  return ReadDialog(box);
}

}  // namespace quorvel::e2e
