# cmake -DPYTHON=... -DSCRIPT=... -DEXPECTED=... -P compare_output.cmake: fails when the script's
# output is not the committed file.
execute_process(COMMAND ${PYTHON} ${SCRIPT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${status})")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${EXPECTED} is not what ${SCRIPT} prints: run it again and look at the difference")
endif()
