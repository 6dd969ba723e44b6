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

# AddressSanitizer and UndefinedBehaviorSanitizer for the native test build.
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORVEL_SANITIZE AND NOT MSVC)
  target_compile_options(quorvel_compiler_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quorvel_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()
