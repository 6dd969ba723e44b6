// The program under test as a child process: started as a user starts it, with no arguments, and
// never left running after a test, whatever the test's outcome.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/support/deadline.h"

namespace quorvel::e2e {

class ProgramProcess {
 public:
  // Starts `path` (a Windows path, or a Linux path that Wine maps through drive Z:). Throws when the
  // program cannot be started.
  explicit ProgramProcess(const std::wstring& path);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  DWORD id() const { return info_.dwProcessId; }
  bool Running() const;
  // Waits for the process to end by itself; false when it is still running after `budget`.
  bool WaitForExit(milliseconds budget = kStepTimeout) const;
  // The exit status of a process that has ended; STILL_ACTIVE while it runs.
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION info_{};
};

// "/a/b.exe" as "Z:\a\b.exe" under Wine; a Windows path unchanged.
std::wstring WindowsPathOf(const std::wstring& path);

}  // namespace quorvel::e2e
