# Header-only libraries from the build machine's Debian packages (CLI11, nlohmann-json), for the
# native build and the cross-build alike.
#
# The packages put their headers into /usr/include, which must not become an include path of the
# mingw-w64 build as a whole: its glibc headers would shadow the Windows C library's. So only the
# library's own folder is copied into the build tree, and that copy is the include path.

# quorvel_host_header_library(TARGET HEADER FOLDER): TARGET, an interface library whose include
# path holds FOLDER (e.g. nlohmann) alone, found where HEADER (e.g. nlohmann/json.hpp) lies.
function(quorvel_host_header_library target header folder)
  string(MAKE_C_IDENTIFIER "${target}_INCLUDE_DIR" cache_name)
  find_path(${cache_name} ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT ${cache_name})
    message(FATAL_ERROR "${header} not found: run tools/setup.sh")
  endif()
  set(copy ${CMAKE_BINARY_DIR}/host-headers/${target})
  file(COPY ${${cache_name}}/${folder} DESTINATION ${copy})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()
