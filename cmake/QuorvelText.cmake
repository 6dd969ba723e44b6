# The program's texts: UTF-8 in the repo, code page 932 bytes in the program, made at build time by
# one converter (text/cp932_convert.py) that writes byte escapes, so that no compiler has to know
# code page 932 and every compiler builds the same bytes.

find_package(Python3 3.7 REQUIRED COMPONENTS Interpreter)
set(QUORVEL_CP932_CONVERTER ${CMAKE_CURRENT_LIST_DIR}/../text/cp932_convert.py)
cmake_path(NORMAL_PATH QUORVEL_CP932_CONVERTER)

# Converted copies of the program's texts live here, under the path of their source in the repo.
set(QUORVEL_CP932_DIR ${PROJECT_BINARY_DIR}/cp932)

# quorvel_cp932_sources(TARGET FILE...): FILE is a C++ source or header, in UTF-8, whose texts are
# u8"..." literals; the target compiles its converted copy, where each of those literals is a narrow
# literal of code page 932 byte escapes, instead. A header named NAME.u8.h becomes NAME.h, found
# through the target's include path. The file itself is listed but not compiled: its u8 literals
# are char8_t, which code that takes char refuses, so a file compiled without conversion does not
# build.
function(quorvel_cp932_sources target)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    string(REGEX REPLACE "\\.u8\\.h$" ".h" converted "${QUORVEL_CP932_DIR}/${relative}")
    add_custom_command(
      OUTPUT ${converted}
      COMMAND ${Python3_EXECUTABLE} ${QUORVEL_CP932_CONVERTER} source ${source} ${converted}
      DEPENDS ${source} ${QUORVEL_CP932_CONVERTER}
      COMMENT "Converting the texts of ${relative} to code page 932"
      VERBATIM)
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${source} ${converted})
  endforeach()
  target_include_directories(${target} PUBLIC ${QUORVEL_CP932_DIR})
endfunction()

# quorvel_utf8_sources(TARGET FILE...): a second copy of each C++ source FILE, with its u8"..."
# literals as narrow literals of their UTF-8 bytes and QUORVEL_TEXT_UTF8 defined first, compiled
# into the target beside its code page 932 copy (quorvel_cp932_sources), for the texts that a
# program needs in UTF-8 too. The source chooses what each copy defines by QUORVEL_TEXT_UTF8.
set(QUORVEL_UTF8_DIR ${PROJECT_BINARY_DIR}/utf8)
function(quorvel_utf8_sources target)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    set(converted ${QUORVEL_UTF8_DIR}/${relative})
    add_custom_command(
      OUTPUT ${converted}
      COMMAND ${Python3_EXECUTABLE} ${QUORVEL_CP932_CONVERTER} utf8-source ${source} ${converted}
      DEPENDS ${source} ${QUORVEL_CP932_CONVERTER}
      COMMENT "Converting the texts of ${relative} to UTF-8 narrow literals"
      VERBATIM)
    target_sources(${target} PRIVATE ${converted})
  endforeach()
endfunction()
