# Compiler settings shared by every target.
#
# Sources are UTF-8; narrow string literals become code page 932 (Shift-JIS) bytes, because the
# program works on Shift-JIS text throughout and compares bytes. Wide literals stay UTF-16/32.

if(MSVC)
  add_compile_options(/source-charset:utf-8 /execution-charset:.932 /W4 /permissive-)
else()
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=CP932 -Wall -Wextra -Wpedantic)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for the native test build.
option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORVEL_SANITIZE AND NOT MSVC)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
