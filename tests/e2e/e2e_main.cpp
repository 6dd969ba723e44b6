// The end-to-end driver's entry: GoogleTest, with the program under test named after its flags
// (ctest passes quorvel.exe's path).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/support/command_line.h"
#include "tests/e2e/support/quorvel_app.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s [gtest flags] PATH/quorvel.exe\n", argv[0]);
    return 2;
  }
  // The path is the last argument, as GoogleTest's flags come first.
  const std::vector<std::wstring> arguments = quorvel::e2e::WideArguments();
  quorvel::e2e::SetProgramPath(arguments.size() > 1 ? arguments.back() : L"");
  // Which system the run stands for: the same cases pass on a Western and on a Japanese one.
  std::printf("quorvel_e2e: ANSI code page %u, user locale 0x%04lx\n", GetACP(),
              static_cast<unsigned long>(GetUserDefaultLCID()));
  return RUN_ALL_TESTS();
}
