// The driver programs' arguments as the wide command line holds them: the char argv is in the ANSI
// code page, which loses every character of a path that it lacks.
#pragma once

#include <string>
#include <vector>

namespace quorvel::e2e {

// The program's own name first, as in argv.
std::vector<std::wstring> WideArguments();

}  // namespace quorvel::e2e
