# quorvel-cli.exe under Wine: a redirect gets UTF-8 (or Shift-JIS with --encoding cp932) with "\n"
# line ends, UTF-16 arguments reach it whole, bulk input gives one record a line, and the exit
# status tells a script what happened.
#
#   cmake -DEMULATOR=tools/wine-run.sh -DCLI=quorvel-cli.exe -DWORK=DIR -P windows_smoke.cmake

set(failures 0)

# run(STATUS OUT ERR [INPUT file] ARGS...): the program's status and outputs.
function(run status_var out_var err_var)
  cmake_parse_arguments(ARG "" "INPUT" "" ${ARGN})
  set(input_option "")
  if(ARG_INPUT)
    set(input_option INPUT_FILE ${ARG_INPUT})
  endif()
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARG_UNPARSED_ARGUMENTS} ${input_option}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${status_var} "${status}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got [${actual}], expected [${expected}]")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what}: [${text}] lacks [${part}]")
  endif()
endfunction()

set(start_password "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００")

run(status out err create)
expect("create: status" "${status}" 0)
expect("create: UTF-8 to a redirect, LF line end" "${out}" "${start_password}\n")

run(status out err create --client ピカチュウ --floor 6)
run(status25 out25 err25 create --client 25 --floor 6)
expect("a Japanese argument arrives whole" "${out}" "${out25}")
expect("create --client ピカチュウ: the same reason on standard error" "${err}" "${err25}")

run(status out err read --json "00F0け 0#X1T00 >0100")
expect("read --json: status" "${status}" 0)
expect_contains("read --json" "${out}" "\"password\":\"${start_password}\"")
expect_contains("read --json" "${out}" "\"checksum\":172")

file(WRITE ${WORK}/bulk.txt "00F0け 0#X1T00 >0100\r\nABC\r\n${start_password}\n")
run(status out err read --json INPUT ${WORK}/bulk.txt)
expect("bulk: the worst line's status" "${status}" 2)
string(REGEX MATCHALL "[^\n]+\n" records "${out}")
list(LENGTH records count)
expect("bulk: one record a line" "${count}" 3)
expect_contains("bulk: the bad line's record" "${out}" "{\"line\":2,\"input\":\"ABC\",\"status\":2,\"error\":")
expect_contains("bulk: the bad line named on standard error" "${err}" "line 2: not a valid password")

run(status out err create --encoding cp932)
file(WRITE ${WORK}/cp932.out "${out}")
file(READ ${WORK}/cp932.out hex HEX)
expect("create --encoding cp932: Shift-JIS bytes" "${hex}"
       "824f824f8265824f82af8140824f8194827782508273824f824f81408184824f8250824f824f0a")

run(status out err create --client 500)
expect("a row out of range: status" "${status}" 64)
expect_contains("a row out of range: named" "${err}" "--client: row 500 is out of range 0..423")

run(status out err judge --client 25 --floor 4)
expect("judge of a refused mission: status" "${status}" 1)
expect_contains("judge: the window's verdict" "${out}" "判定：×")

# Output stops at a closed pipe and says so: the reader takes a few bytes and goes, with far more
# records to come.
string(REPEAT "00F0け 0#X1T00 >0100\n" 20000 many)
file(WRITE ${WORK}/many.txt "${many}")
execute_process(COMMAND ${EMULATOR} ${CLI} read --json INPUT_FILE ${WORK}/many.txt
                COMMAND head -c 100
                RESULTS_VARIABLE statuses OUTPUT_QUIET ERROR_VARIABLE err)
list(GET statuses 0 status)
expect("a closed pipe: status" "${status}" 74)
expect_contains("a closed pipe: said" "${err}" "cannot write to standard output")

file(WRITE ${WORK}/empty.txt "")
run(status out err judge INPUT ${WORK}/empty.txt)
expect("no input: status" "${status}" 66)
expect_contains("no input: said" "${err}" "no input")

run(status out err --version)
expect_contains("--version" "${out}" "quorvel-cli ")
