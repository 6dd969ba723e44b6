// quorvel.exe as a user meets it: started, its main window "varizuv" found, its controls worked by
// their ids, and every box it opens read and answered. The cases are written against this, so that
// each reads as what a user does and sees.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/e2e/support/dialogs.h"
#include "tests/e2e/support/program_process.h"

namespace quorvel::e2e {

// Control ids of the main window and the password dialog, as a user's tools see them.
namespace id {
inline constexpr int kQuit = IDCANCEL;  // "終了"
inline constexpr int kObjective = 1000;
inline constexpr int kClient = 1001;
inline constexpr int kTarget = 1002;
inline constexpr int kItem = 1004;
inline constexpr int kRewardType = 1005;
inline constexpr int kRewardItem = 1006;
inline constexpr int kRewardArea = 1007;
inline constexpr int kDungeon = 1008;
inline constexpr int kFloor = 1009;
inline constexpr int kFloorSpin = 1010;
inline constexpr int kMailTextLabel = 1011;
inline constexpr int kMailIdLabel = 1012;
inline constexpr int kMailText = 1013;
inline constexpr int kMailTextSpin = 1015;
inline constexpr int kMailId = 1016;
inline constexpr int kMailIdSpin = 1017;
inline constexpr int kCreateMail = 1018;
inline constexpr int kAnalyseMail = 1019;
inline constexpr int kPassword = 1020;  // the edit of the password dialog
inline constexpr int kVerdict = 1021;   // the status line under the form
}  // namespace id

inline constexpr wchar_t kMainCaption[] = L"varizuv";
inline constexpr wchar_t kPasswordCaption[] = L"パスワード入力";
inline constexpr wchar_t kAppName[] = L"quorvel";

// The program under test, named on the driver's command line.
void SetProgramPath(std::wstring path);
const std::wstring& ProgramPath();

class QuorvelApp {
 public:
  // Starts the program and waits for its main window; throws when it does not show.
  QuorvelApp();

  HWND main() const { return main_; }
  HWND control(int id) const;
  const ProgramProcess& process() const { return *process_; }

  // A user's actions on the main window.
  void Choose(int listId, int row);
  void Type(int editId, std::wstring_view text);
  void Click(int buttonId);

  // The next dialog that the program shows, other than the main window and `alsoKnown`; throws when
  // none shows within the step timeout.
  DialogView NextDialog(std::initializer_list<HWND> alsoKnown = {});
  // True when the program is back in its main window's loop and shows no dialog for a while.
  bool ShowsNoDialog();

  // "メール作成": the box that shows the password (left open for the caller to read and answer).
  DialogView CreateMail();
  // "メール解析" up to the open password dialog.
  HWND OpenPasswordDialog();
  // The whole analysis of a typed text: the dialog opened, the text typed, OK clicked; the box that
  // follows, or nothing.
  std::optional<DialogView> Analyse(std::wstring_view typed);

 private:
  std::unique_ptr<ProgramProcess> process_;
  HWND main_ = nullptr;
};

}  // namespace quorvel::e2e
