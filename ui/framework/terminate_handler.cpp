// What the program does when an exception escapes everything: it tells a debugger and ends at once.
//
// The dialog layer stops every handler's exception at the system's frames (dialog.cpp), so this runs
// only when something fails outside a dialog; a debugger sees the line below and the abort. It is
// set with std::set_terminate while the program's static objects are made, before its own code runs.
#include "ui/framework/win32.h"

#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void EndOnEscapedException() noexcept {
  OutputDebugStringW(L"quorvel: an exception escaped; the program ends\n");
  std::abort();
}

[[maybe_unused]] const std::terminate_handler kLibraryHandler = std::set_terminate(&EndOnEscapedException);

}  // namespace
