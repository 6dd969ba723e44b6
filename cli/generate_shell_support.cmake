# Runs the built quorvel-cli to write its completion scripts and manual page into DIR, so that they
# follow its option table: cmake -DCLI=... -DDIR=... -P generate_shell_support.cmake
foreach(pair "bash;quorvel-cli" "zsh;_quorvel-cli" "fish;quorvel-cli.fish" "man;quorvel-cli.1")
  list(GET pair 0 kind)
  list(GET pair 1 name)
  execute_process(COMMAND ${CLI} --generate ${kind} OUTPUT_FILE ${DIR}/${name} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quorvel-cli --generate ${kind} failed: ${result}")
  endif()
endforeach()
