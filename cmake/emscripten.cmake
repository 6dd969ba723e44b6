# Building the web edition with the installed Emscripten (Debian's package `emscripten`).
#
# Finds Emscripten's own CMake toolchain file from the installed emcc and includes it, so the preset
# names no machine path. Two facts about Debian's package, checked with emscripten 3.1.6:
# - Its JavaScript optimiser runs under the machine's node and requires `acorn`, which Debian installs
#   as a node module (package node-acorn) in a folder that a node from elsewhere does not search. The link
#   therefore runs with NODE_PATH naming that folder.
# - Its cache (the prebuilt system libraries) is a folder of the package, marked frozen in the
#   package's configuration: emcc only reads it, so the build needs no writable cache and works for
#   any user, and every library variant that this build links is prebuilt there. (A variant that is
#   not, say a port, fails with "FROZEN_CACHE is set" rather than being built.)

find_program(QUORVEL_EM_CONFIG em-config)
if(NOT QUORVEL_EM_CONFIG)
  message(FATAL_ERROR "em-config not found: install Debian's emscripten (bash tools/setup.sh)")
endif()
execute_process(COMMAND ${QUORVEL_EM_CONFIG} EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE quorvel_emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE quorvel_em_config_status)
set(quorvel_emscripten_toolchain "${quorvel_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT quorvel_em_config_status EQUAL 0 OR NOT EXISTS "${quorvel_emscripten_toolchain}")
  message(FATAL_ERROR "Emscripten's toolchain file not found under '${quorvel_emscripten_root}'")
endif()

# The folder that holds acorn/: NODE_PATH as given, then the folders where Debian puts node modules.
set(quorvel_node_path "")
set(quorvel_candidates $ENV{NODE_PATH})
string(REPLACE ":" ";" quorvel_candidates "${quorvel_candidates}")
list(APPEND quorvel_candidates /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules)
foreach(folder IN LISTS quorvel_candidates)
  if(folder AND EXISTS "${folder}/acorn/package.json")
    set(quorvel_node_path "${folder}")
    break()
  endif()
endforeach()
if(NOT quorvel_node_path)
  message(FATAL_ERROR "The node module acorn was not found: install Debian's node-acorn (bash tools/setup.sh)")
endif()

# Only the link runs the optimiser; the launcher carries NODE_PATH into it, whichever tool starts
# the build (a preset, a plain cmake --build, an IDE).
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${quorvel_node_path})

include("${quorvel_emscripten_toolchain}")
