// The Windows console: a console window takes UTF-16 (WriteConsoleW), whatever code page it has.
#include "cli/console_device.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

namespace quorvel {
namespace {

HANDLE HandleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

std::wstring Wide(std::string_view utf8) {
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
  return wide;
}

}  // namespace

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool IsInteractive(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

bool IsConsoleWindow(std::FILE* stream) {
  // GetConsoleMode succeeds only on a console handle, not on a file or a pipe.
  DWORD mode = 0;
  return GetConsoleMode(HandleOf(stream), &mode) != 0;
}

namespace {

long ReadFromConsoleWindow(std::FILE* stream, char* into, std::size_t room) {
  // A UTF-16 unit becomes at most 3 bytes of UTF-8.
  wchar_t typed[4096];
  const DWORD units = static_cast<DWORD>(room / 3 < 4096 ? room / 3 : 4096);
  DWORD count = 0;
  if (!ReadConsoleW(HandleOf(stream), typed, units, &count, nullptr)) {
    errno = EIO;
    return -1;
  }
  if (count == 0 || typed[0] == L'\x1A') return 0;  // Ctrl+Z at the start of a line ends the input
  return WideCharToMultiByte(CP_UTF8, 0, typed, static_cast<int>(count), into, static_cast<int>(room), nullptr,
                             nullptr);
}

}  // namespace

long ReadInput(std::FILE* stream, char* into, std::size_t room, bool consoleWindow) {
  if (consoleWindow) return ReadFromConsoleWindow(stream, into, room);
  // _read, not fread: a pipe hands over what it has, and fread would wait for more. The end of a
  // pipe whose writer closed it reads as the end of input.
  return _read(_fileno(stream), into, static_cast<unsigned>(room < 0x40000000 ? room : 0x40000000));
}

std::FILE* OpenForReading(const std::string& name) {
  // The arguments come as UTF-8 here; the C library's fopen would read the name in the ANSI code page.
  return _wfopen(Wide(name).c_str(), L"rb");
}

bool WriteToConsoleWindow(std::FILE* stream, std::string_view utf8) {
  if (utf8.empty()) return true;
  const std::wstring wide = Wide(utf8);
  const HANDLE handle = HandleOf(stream);
  // The console takes a limited amount at a time; write in pieces until all is out.
  const wchar_t* next = wide.data();
  std::size_t left = wide.size();
  while (left > 0) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(left < 8192 ? left : 8192);
    if (!WriteConsoleW(handle, next, piece, &written, nullptr) || written == 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace quorvel
