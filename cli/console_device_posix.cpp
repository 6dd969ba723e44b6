// Outside Windows every stream takes bytes.
#include "cli/console_device.h"

namespace quorvel {

void UseBinaryStandardStreams() {}

bool IsConsoleWindow(std::FILE*) { return false; }

void WriteToConsoleWindow(std::FILE*, std::string_view) {}

}  // namespace quorvel
