# Compiler settings of the project's own targets: an interface library that each of them links, so
# that the settings reach neither GoogleTest's sources nor any other code built beside ours.
#
# Sources are UTF-8. No execution character set is set: the program's Shift-JIS texts reach the
# compiler as byte escapes made by the text converter (QuorvelText.cmake), and the narrow literals
# that the compiler itself encodes are ASCII, which every execution character set keeps.

add_library(quorvel_compiler_settings INTERFACE)
if(MSVC)
  target_compile_options(quorvel_compiler_settings INTERFACE /source-charset:utf-8 /W4 /permissive-)
else()
  target_compile_options(quorvel_compiler_settings INTERFACE -finput-charset=UTF-8 -Wall -Wextra -Wpedantic)
endif()

# Warnings stop the build of our own code (never GoogleTest's or another library's, which do not link
# this target). A compiler newer than the ones the README lists may warn where these do not: turn
# this off (-DQUORVEL_WARNINGS_AS_ERRORS=OFF) to build with it while its warnings are looked at.
option(QUORVEL_WARNINGS_AS_ERRORS "Treat the compiler's warnings on the project's own code as errors" ON)
if(QUORVEL_WARNINGS_AS_ERRORS)
  # C++ only: the resource compiler takes these options too and knows no such flag.
  if(MSVC)
    target_compile_options(quorvel_compiler_settings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:/WX>)
  else()
    target_compile_options(quorvel_compiler_settings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
  endif()
endif()

# Two builds of one commit give the same executables, byte for byte: GNU ld would write the time of
# the link into the PE header (and so into its checksum).
if(MINGW)
  target_link_options(quorvel_compiler_settings INTERFACE -Wl,--no-insert-timestamp)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for the native test build.
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORVEL_SANITIZE AND NOT MSVC)
  target_compile_options(quorvel_compiler_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quorvel_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()
