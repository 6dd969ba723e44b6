// Outside Windows every stream takes bytes.
#include "cli/console_device.h"

#include <unistd.h>

namespace quorvel {

void UseBinaryStandardStreams() {}

bool IsInteractive(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

bool IsConsoleWindow(std::FILE*) { return false; }

bool ReadFromConsoleWindow(std::FILE*, std::string&) { return false; }

void WriteToConsoleWindow(std::FILE*, std::string_view) {}

}  // namespace quorvel
