# Turns one catalog data file (UTF-8, one row a line, line k+1 is row k) into a C++ source that
# defines the catalog's row table. Run at build time by catalogs/CMakeLists.txt:
#   cmake -DINPUT=... -DOUTPUT=... -DNAME=SpeciesCatalog -DROWS=424 -P generate_catalog.cmake
# The rows become ordinary narrow string literals, which the compiler turns into code page 932, so a
# character that has no Shift-JIS form stops the build as well. A wrong row count stops it here.

file(READ "${INPUT}" text ENCODING UTF-8)
string(REPLACE "\r" "" text "${text}")
# A final newline ends the last row; it does not start another.
string(REGEX REPLACE "\n$" "" text "${text}")

# Rows are split by hand so that no character of a row is taken for list syntax.
set(rows_code "")
set(count 0)
string(LENGTH "${text}" remaining)
while(remaining GREATER_EQUAL 0)
  string(FIND "${text}" "\n" nl)
  if(nl EQUAL -1)
    set(row "${text}")
    set(text "")
    set(remaining -1)
  else()
    string(SUBSTRING "${text}" 0 ${nl} row)
    math(EXPR next "${nl} + 1")
    string(SUBSTRING "${text}" ${next} -1 text)
  endif()
  if(row STREQUAL "")
    message(FATAL_ERROR "${INPUT}: row ${count} is empty")
  endif()
  string(REPLACE "\\" "\\\\" row "${row}")
  string(REPLACE "\"" "\\\"" row "${row}")
  string(APPEND rows_code "    \"${row}\",\n")
  math(EXPR count "${count} + 1")
endwhile()

if(NOT count EQUAL ROWS)
  message(FATAL_ERROR "${INPUT}: ${count} rows, but ${NAME} has ${ROWS}")
endif()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${NAME}'s data file by catalogs/generate_catalog.cmake. Do not edit.\n"
"#include \"catalogs/catalogs.h\"\n\n"
"namespace quorvel {\n\n"
"const char* const ${NAME}[${ROWS}] = {\n${rows_code}};\n\n"
"}  // namespace quorvel\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
