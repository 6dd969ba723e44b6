// What the program does when an exception escapes everything: it ends at once.
//
// libstdc++'s default handler prints the exception's type to standard error first, which a
// program without a console never shows, and for that names the type with the C++ name demangler:
// about 45 KB of the executable. The dialog layer stops every handler's exception at the system's
// frames (dialog.cpp), so this runs only when something fails outside a dialog; a debugger sees the
// line below and the abort.
#include "ui/framework/win32.h"

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

// Takes the place of the library's own, which is then never linked in.
void __verbose_terminate_handler() {
  OutputDebugStringW(L"quorvel: an exception escaped; the program ends\n");
  std::abort();
}

}  // namespace __gnu_cxx
