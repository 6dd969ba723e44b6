// WideArguments; see command_line.h.
#include "tests/e2e/support/command_line.h"

#include <windows.h>
#include <shellapi.h>

namespace quorvel::e2e {

// Splits the process's command line into wide strings, copied before the block holding them is
// freed; a failed split gives an empty vector.
std::vector<std::wstring> WideArguments() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> out;
  if (arguments == nullptr) return out;
  out.assign(arguments, arguments + count);
  LocalFree(arguments);
  return out;
}

}  // namespace quorvel::e2e
