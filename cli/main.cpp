// quorvel-cli's entry point. On Windows the arguments are taken as UTF-16 and made UTF-8, so that
// Japanese catalog names arrive whole on every locale.
#include <string>
#include <vector>

#include "cli/cli_app.h"

#ifdef _WIN32
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
    if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), bytes, nullptr, nullptr);
    arguments.push_back(std::move(utf8));
  }
  return quorvel::RunCli(arguments, true);
}
#else
int main(int argc, char** argv) { return quorvel::RunCli({argv + 1, argv + argc}, false); }
#endif
