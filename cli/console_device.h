// The standard streams as devices. A Windows console window is given UTF-16 through WriteConsoleW,
// whatever its code page, so Japanese shows on every locale; a file, a pipe or a Linux terminal gets
// the bytes as they are.
#pragma once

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

// What a person typed into a console window, as UTF-8 (the console gives UTF-16, whatever its code
// page): appended to text, up to a line at a time. False at the end of input (Ctrl+Z). Only for a
// stream that IsConsoleWindow.
bool ReadFromConsoleWindow(std::FILE* stream, std::string& text);

// Writes UTF-8 text to a console window as UTF-16. Only for a stream that IsConsoleWindow.
void WriteToConsoleWindow(std::FILE* stream, std::string_view utf8);

}  // namespace quorvel
