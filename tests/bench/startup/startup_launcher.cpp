// Times one start of a dialog program: from just before CreateProcessW to the moment its window
// with the given caption is visible, printed in milliseconds; then closes the window and waits for
// the program to end. Polling FindWindowW every millisecond costs the started program nothing that
// it would not share with any other process on the machine.
//
//   startup_launcher PROGRAM.exe CAPTION
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr ULONGLONG kShowTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 10000;

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The visible dialog of the process with this caption, or null.
HWND ShownWindowOf(DWORD processId, const wchar_t* caption) {
  HWND window = FindWindowW(L"#32770", caption);
  if (!window || !IsWindowVisible(window)) return nullptr;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner == processId ? window : nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: startup_launcher PROGRAM.exe CAPTION\n");
    return 2;
  }
  std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
  std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
  mutableCommandLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};

  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(argv[1], mutableCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "cannot start %ls (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  HWND window = nullptr;
  const ULONGLONG deadline = GetTickCount64() + kShowTimeoutMs;
  while (!(window = ShownWindowOf(process.dwProcessId, argv[2])) && GetTickCount64() < deadline) Sleep(1);
  const double elapsed = MillisecondsSince(start);

  int status = 0;
  if (window) {
    std::printf("%.1f\n", elapsed);
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else {
    std::fprintf(stderr, "no visible window \"%ls\" within %llu ms\n", argv[2], kShowTimeoutMs);
    status = 1;
  }
  if (WaitForSingleObject(process.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "%ls did not end; terminated\n", argv[1]);
    TerminateProcess(process.hProcess, 1);
    status = 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}
