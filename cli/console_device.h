// The standard streams as devices. A Windows console window is given UTF-16 through WriteConsoleW,
// whatever its code page, so Japanese shows on every locale; a file, a pipe or a Linux terminal gets
// the bytes as they are.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

// Line ends are written and read as they are, "\n" included: no translation to CR LF.
void UseBinaryStandardStreams();

// True when a person is likely watching the stream: a terminal or a console window.
bool IsInteractive(std::FILE* stream);

// True when the stream is a Windows console window (never on other systems).
bool IsConsoleWindow(std::FILE* stream);

// What the stream has now, up to room bytes, waiting only when it has nothing: the bytes read, 0 at
// the end of input, or -1 with errno set. From a console window (consoleWindow), what a person typed,
// as UTF-8 (the console gives UTF-16, whatever its code page), up to a line at a time; Ctrl+Z at the
// start of a line ends the input.
long ReadInput(std::FILE* stream, char* into, std::size_t room, bool consoleWindow);

// A file named on the command line, opened to be read as bytes: nullptr with errno set where it
// cannot be. On Windows the name is UTF-8, as the arguments are there.
std::FILE* OpenForReading(const std::string& name);

// Writes UTF-8 text to a console window as UTF-16. Only for a stream that IsConsoleWindow. False
// when the console took not all of it.
bool WriteToConsoleWindow(std::FILE* stream, std::string_view utf8);

}  // namespace quorvel
