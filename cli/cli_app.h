// quorvel-cli: create, read and judge passwords from the command line, one at a time or in bulk.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quorvel {

// Where the program reads and writes: the standard streams, or others for a test. A stream with no
// file descriptor (one in memory) is read with fread.
struct CliStreams {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  std::FILE* err = stderr;
};

// The arguments after the program's name. argumentsAreUtf8: they came from the system as UTF-16
// and were made UTF-8 (Windows), so --encoding does not apply to them. Returns the exit status.
int RunCli(const std::vector<std::string>& arguments, bool argumentsAreUtf8, const CliStreams& streams = {});

}  // namespace quorvel
