// Puts quorvel.exe into the states worth a screenshot, one after another, for tools/test.sh and
// tools/run.sh: the main window, the About box, the password dialog, a report box, the dungeon list
// open and its tooltip, two-line verdicts of the form and of an analysed password, a refusal. For
// each it prints "SCENE <name>" and waits for a line on its standard input (the screenshot has been
// taken), then leaves the state; a scene that the program cannot show yet is reported as
// "SKIP <name>".
//
//   scene_player.exe PATH/quorvel.exe [SCENE...]     (no scene named: all of them)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/support/command_line.h"
#include "tests/e2e/support/quorvel_app.h"
#include "tests/e2e/support/windows.h"
#include "tests/support/start_mission.h"

namespace quorvel::e2e {
namespace {

constexpr WPARAM kAboutCommand = 16;
// "ひょうせいつのれいほう　おくち", which the closed box cuts off to read like row 22's name.
constexpr int kCutOffDungeonRow = 14;
using test::kStartPassword;

// Tells the caller that the scene is on screen and waits until it has looked.
void Pose(const char* name) {
  std::printf("SCENE %s\n", name);
  std::fflush(stdout);
  char line[64];
  if (!std::fgets(line, sizeof line, stdin)) throw std::runtime_error("the caller went away");
}

struct Scene {
  const char* name;
  std::function<void(QuorvelApp&)> play;
};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"main-window", [](QuorvelApp&) { Pose("main-window"); }},
      {"about-box",
       [](QuorvelApp& app) {
         PostSystemCommand(app.main(), kAboutCommand);
         DialogView about = app.NextDialog();
         Pose("about-box");
         Answer(about, IDOK);
       }},
      {"password-dialog",
       [](QuorvelApp& app) {
         HWND dialog = app.OpenPasswordDialog();
         TypeText(ControlOf(dialog, id::kPassword), kStartPassword);
         Pose("password-dialog");
         PostClick(ControlOf(dialog, IDCANCEL));
         WaitUntilClosed(dialog);
       }},
      {"report-box",
       [](QuorvelApp& app) {
         std::optional<DialogView> report = app.Analyse(kStartPassword);
         if (!report) throw std::runtime_error("no report showed");
         Pose("report-box");
         Answer(*report, IDNO);
       }},
      // The dungeon names that the closed box cuts off: the open list shows them whole, and the
      // closed box's tooltip names its chosen row whole.
      {"dungeon-list-open",
       [](QuorvelApp& app) {
         app.Choose(id::kDungeon, kCutOffDungeonRow);
         SendMessageW(app.control(id::kDungeon), CB_SHOWDROPDOWN, TRUE, 0);
         Pose("dungeon-list-open");
         SendMessageW(app.control(id::kDungeon), CB_SHOWDROPDOWN, FALSE, 0);
         app.Choose(id::kDungeon, 0);
       }},
      {"dungeon-tip",
       [](QuorvelApp& app) {
         app.Choose(id::kDungeon, kCutOffDungeonRow);
         RECT box{};
         GetWindowRect(app.control(id::kDungeon), &box);
         // The tooltip follows the mouse over the box: move it there, then a little within it.
         SetCursorPos(box.left + 10, (box.top + box.bottom) / 2);
         Sleep(100);
         SetCursorPos(box.left + 20, (box.top + box.bottom) / 2);
         Sleep(1500);
         Pose("dungeon-tip");
         SetCursorPos(0, 0);
         app.Choose(id::kDungeon, 0);
       }},
      // Two-line verdicts, of the form's mission and of an analysed password: one layout, the second
      // line under the text.
      {"verdict-two-lines",
       [](QuorvelApp& app) {
         TypeText(app.control(id::kFloor), L"200");
         Pose("verdict-two-lines");
         TypeText(app.control(id::kFloor), L"3");
       }},
      {"analysed-verdict",
       [](QuorvelApp& app) {
         // The start password with its checksum symbol changed: reported, but refused.
         std::optional<DialogView> report = app.Analyse(L"００Ｆ０け　０＃Ｘ１Ｒ００　＞０１００");
         if (!report) throw std::runtime_error("no report showed");
         Answer(*report, IDNO);
         Pose("analysed-verdict");
         app.Choose(id::kDungeon, 0);
       }},
      {"refusal",
       [](QuorvelApp& app) {
         app.control(id::kVerdict);  // the status line, which names why the game refuses a mission
         app.Choose(id::kDungeon, 24);
         Pose("refusal");
         app.Choose(id::kDungeon, 0);
       }},
  };
  return scenes;
}

int Play(const std::vector<std::wstring>& arguments) {
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: scene_player.exe PATH/quorvel.exe [SCENE...]\n");
    return 2;
  }
  SetProgramPath(arguments[1]);
  std::vector<std::string> wanted;
  for (std::size_t i = 2; i < arguments.size(); ++i) wanted.emplace_back(arguments[i].begin(), arguments[i].end());

  QuorvelApp app;
  int failures = 0;
  for (const Scene& scene : Scenes()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), scene.name) == wanted.end()) continue;
    try {
      scene.play(app);
    } catch (const std::exception& e) {
      std::printf("SKIP %s: %s\n", scene.name, e.what());
      std::fflush(stdout);
      ++failures;
      // Leave whatever box the scene left open, so that the next scene starts from the main window.
      for (HWND window : TopLevelWindowsOf(app.process().id())) {
        if (window != app.main() && IsWindowVisible(window)) PostSystemCommand(window, SC_CLOSE);
      }
      app.ShowsNoDialog();
    }
  }
  app.Click(id::kQuit);
  bool ended = app.process().WaitForExit();
  std::printf("DONE\n");
  return ended ? (failures ? 1 : 0) : 3;
}

}  // namespace
}  // namespace quorvel::e2e

int main() {
  int status = 3;
  try {
    status = quorvel::e2e::Play(quorvel::e2e::WideArguments());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scene_player: %s\n", e.what());
  }
  return status;
}
