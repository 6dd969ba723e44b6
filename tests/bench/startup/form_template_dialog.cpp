// The second yardstick of the start-up comparison: quorvel's own main-window template, from
// quorvel's own resources, shown by a dialog procedure that does nothing at all. Set beside the
// minimal dialog and quorvel.exe, it parts what the form's controls cost the system to make from
// the work of quorvel's own start (filling the lists, the icon, the system menu, the class layer).
//
//   startup_form_template                  the yardstick: shows the form until it is closed
//   startup_form_template --timeline FILE  shows the form once, closes it, and writes to FILE where
//                                          the time of making it went, control class by class
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ui/resources/resource.h"

namespace {

// --- the timeline: a CBT hook stamps every window the dialog manager makes ------------------------

double NowMs() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Stamp {
  double ms;
  std::wstring what;  // the control's class, or an event of the dialog
};

std::vector<Stamp> timeline;
HWND formWindow = nullptr;

// The class as the template names it: the manifest's activation context prefixes the common
// controls' version ("6.0.2600.2982!Combobox").
std::wstring ClassOf(const CREATESTRUCTW& create) {
  if (IS_INTRESOURCE(create.lpszClass)) return L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(create.lpszClass));
  const std::wstring name = create.lpszClass;
  return name.substr(name.find(L'!') + 1);  // npos + 1 is 0: the whole name
}

// Only the form's own controls are stamped; what a control makes inside its own creation (a drop-
// down list's list window) is counted in the control's time.
LRESULT CALLBACK StampCreations(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
    if (formWindow == nullptr && create.hwndParent == nullptr) {
      formWindow = reinterpret_cast<HWND>(wParam);
      timeline.push_back({NowMs(), L"(the dialog window)"});
    } else if (formWindow != nullptr && create.hwndParent == formWindow) {
      timeline.push_back({NowMs(), ClassOf(create)});
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each stamp's share is the time to the next stamp; the shares are summed by class.
bool WriteTimeline(const wchar_t* path, double startMs) {
  std::map<std::wstring, std::pair<int, double>> byClass;
  for (std::size_t i = 0; i + 1 < timeline.size(); ++i) {
    auto& [count, ms] = byClass[timeline[i].what];
    ++count;
    ms += timeline[i + 1].ms - timeline[i].ms;
  }
  FILE* out = _wfopen(path, L"w");
  if (out == nullptr) return false;
  std::fprintf(out, "%8.1f ms  before the dialog window (wWinMain to its creation)\n",
               timeline.front().ms - startMs);
  for (const auto& [what, share] : byClass) {
    std::fprintf(out, "%8.1f ms  %-24ls %2d, %.2f ms each\n", share.second, what.c_str(), share.first,
                 share.second / share.first);
  }
  std::fprintf(out, "%8.1f ms  in all, wWinMain to the form shown\n", timeline.back().ms - startMs);
  return std::fclose(out) == 0;
}

// --- the dialog -----------------------------------------------------------------------------------

bool timelineMode = false;

INT_PTR CALLBACK EmptyFormProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (timelineMode) timeline.push_back({NowMs(), L"(WM_INITDIALOG and showing)"});
      return TRUE;
    case WM_SHOWWINDOW:
      if (timelineMode && wParam) {
        timeline.push_back({NowMs(), L"(shown)"});
        PostMessageW(dialog, WM_CLOSE, 0, 0);
      }
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {  // also WM_CLOSE, through DefDlgProc
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const double startMs = NowMs();
  // The CRT's own arguments: CommandLineToArgvW would load shell32 and slow the yardstick down.
  timelineMode = __argc == 3 && std::wstring(__wargv[1]) == L"--timeline";
  HHOOK hook = timelineMode ? SetWindowsHookExW(WH_CBT, StampCreations, nullptr, GetCurrentThreadId()) : nullptr;

  // The classes that quorvel registers before its dialog: the template's up-downs need them.
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&classes);
  const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIL_DIALOG), nullptr, EmptyFormProc, 0);

  if (!timelineMode) return static_cast<int>(result);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  return hook != nullptr && timeline.size() >= 2 && WriteTimeline(__wargv[2], startMs) ? 0 : 1;
}
