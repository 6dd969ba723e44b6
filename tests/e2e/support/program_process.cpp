// Starting and ending the program under test.
#include "tests/e2e/support/program_process.h"

#include <stdexcept>
#include <vector>

namespace quorvel::e2e {

std::wstring WindowsPathOf(const std::wstring& path) {
  if (path.empty() || path.front() != L'/') return path;
  // Every Wine prefix maps a drive to the Linux root (tests/CMakeLists.txt names it); the scripts
  // and CMake hand over Linux paths.
  std::wstring windows = QUORVEL_HOST_PATH_PREFIX + path;
  for (wchar_t& c : windows) {
    if (c == L'/') c = L'\\';
  }
  return windows;
}

ProgramProcess::ProgramProcess(const std::wstring& path) {
  std::wstring exe = WindowsPathOf(path);
  std::wstring commandLine = L"\"" + exe + L"\"";
  std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
  mutableCommandLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), mutableCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info_)) {
    throw std::runtime_error("cannot start the program under test (error " +
                             std::to_string(GetLastError()) + ")");
  }
  // Wait until the program reads its input: its main window exists by then or soon after.
  WaitForInputIdle(info_.hProcess, static_cast<DWORD>(kStepTimeout.count()));
}

ProgramProcess::~ProgramProcess() {
  if (Running()) {
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, static_cast<DWORD>(kStepTimeout.count()));
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool ProgramProcess::Running() const {
  return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ProgramProcess::WaitForExit(milliseconds budget) const {
  return WaitForSingleObject(info_.hProcess, static_cast<DWORD>(budget.count())) == WAIT_OBJECT_0;
}

DWORD ProgramProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

}  // namespace quorvel::e2e
