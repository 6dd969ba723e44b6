# Fails unless the executable imports only DLLs that every Windows installation has: the program
# ships as one file, so a DLL of the compiler's runtime (libstdc++, libgcc, winpthread) must never
# be among its imports.
#   cmake -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DEXECUTABLE=<quorvel.exe> -P check_imports.cmake
cmake_minimum_required(VERSION 3.20)

set(system_dlls advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
    oleaut32.dll shell32.dll user32.dll ucrtbase.dll)

execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump could not read ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
if(NOT lines)
  message(FATAL_ERROR "no imports found in ${EXECUTABLE}")
endif()
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  # API sets (api-ms-win-...) are Windows' own too.
  if(NOT dll IN_LIST system_dlls AND NOT dll MATCHES "^api-ms-win-")
    message(FATAL_ERROR "${EXECUTABLE} imports ${dll}, which is not part of Windows")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
