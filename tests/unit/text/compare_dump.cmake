# Runs the text dump and compares its output with the expected one:
#   cmake -DPROGRAM=text_dump -DEXPECTED=code_texts.txt -DACTUAL=out.txt -P compare_dump.cmake
execute_process(COMMAND ${PROGRAM} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "The program's texts changed: diff ${EXPECTED} ${ACTUAL}")
endif()
