// The program's version: the project's, as CMake knows it (cli_version.cpp.in).
#pragma once

namespace quorvel {

extern const char kCliVersion[];

}  // namespace quorvel
