# Run by CPack on the staged files, before it packs them: every file and folder gets one time,
# SOURCE_DATE_EPOCH (tools/release.sh sets it to the commit's time), so that two builds of one commit
# give the same archive byte for byte. The ZIP stores each entry's time; the build's would differ.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
  execute_process(COMMAND touch --no-create --no-dereference -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
