# Runs validity/generate_table.cmake on a broken copy of one data file and passes only when the
# generator stops with the expected reason (and accepts the unbroken file, so that the break is what
# it stops on). Run by CTest:
#   cmake -DGENERATOR=... -DDATA_DIR=... -DWORK_DIR=... -DTABLE=items -DBREAK=bad_cell -DEXPECT=regex -P ...

file(READ "${DATA_DIR}/${TABLE}.tsv" text)
string(FIND "${text}" "\n" header_end)
string(SUBSTRING "${text}" 0 ${header_end} header)
math(EXPR body_start "${header_end} + 1")
string(SUBSTRING "${text}" ${body_start} -1 body)

if(BREAK STREQUAL "cut_short")
  # The header and the first three rows only.
  string(REGEX MATCH "^[^\n]*\n[^\n]*\n[^\n]*\n" body "${body}")
elseif(BREAK STREQUAL "wrong_header")
  string(REGEX REPLACE "\t[^\t]*$" "\trenamed_column" header "${header}")
elseif(BREAK STREQUAL "swap_rows")
  string(REGEX REPLACE "^([^\n]*\n)([^\n]*\n)" "\\2\\1" body "${body}")
elseif(BREAK STREQUAL "bad_cell")
  string(REGEX REPLACE "\tyes" "\tmaybe" body "${body}")
else()
  message(FATAL_ERROR "unknown BREAK '${BREAK}'")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(broken "${WORK_DIR}/${TABLE}_${BREAK}.tsv")
file(WRITE "${broken}" "${header}\n${body}")

function(generate input result_var error_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTABLE=${TABLE} -DINPUT=${input} -DOUTPUT=${WORK_DIR}/${TABLE}_${BREAK}.cpp
            -P ${GENERATOR}
    RESULT_VARIABLE result ERROR_VARIABLE error)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

generate("${DATA_DIR}/${TABLE}.tsv" result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the unbroken ${TABLE}.tsv was refused:\n${error}")
endif()
generate("${broken}" result error)
if(result EQUAL 0)
  message(FATAL_ERROR "${BREAK} copy of ${TABLE}.tsv was accepted")
endif()
if(NOT error MATCHES "${EXPECT}")
  message(FATAL_ERROR "${BREAK} copy of ${TABLE}.tsv was refused, but not for '${EXPECT}':\n${error}")
endif()
