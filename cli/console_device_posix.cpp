// Outside Windows every stream takes bytes.
#include "cli/console_device.h"

#include <unistd.h>

namespace quorvel {

void UseBinaryStandardStreams() {}

bool IsInteractive(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

bool IsConsoleWindow(std::FILE*) { return false; }

long ReadInput(std::FILE* stream, char* into, std::size_t room, bool) {
  // read, not fread: a pipe or a terminal hands over what it has, and fread would wait for more. A
  // stream in memory has no descriptor, and nothing to wait for.
  const int descriptor = fileno(stream);
  if (descriptor < 0 && !std::ferror(stream)) {
    const std::size_t got = std::fread(into, 1, room, stream);
    return got > 0 || !std::ferror(stream) ? static_cast<long>(got) : -1;
  }
  return static_cast<long>(read(descriptor, into, room));
}

std::FILE* OpenForReading(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

bool WriteToConsoleWindow(std::FILE*, std::string_view) { return false; }

}  // namespace quorvel
