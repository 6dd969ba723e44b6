# Fails when the executable is larger than its budget: cmake -DEXECUTABLE=... -DBUDGET=BYTES -P check_size.cmake
#
# The program is one small download; its size grew unseen before (a library's name demangler, code
# built for speed where it runs once a click), so the test command keeps it in view.
file(SIZE "${EXECUTABLE}" size)
if(size GREATER BUDGET)
  message(FATAL_ERROR "${EXECUTABLE} is ${size} bytes, over its budget of ${BUDGET}")
endif()
message(STATUS "${EXECUTABLE}: ${size} bytes (budget ${BUDGET})")
