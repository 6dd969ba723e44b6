# The release a player downloads: one ZIP named with the project's version, made by tools/release.sh
# with CPack from the windows build. It holds quorvel.exe, the guide as an HTML page with its
# pictures, and the other front ends where this tree builds them: the console program
# (quorvel-cli.exe) here, the web page from the web build, and the console program's shell
# completions and manual page from the native build, where the program runs at build time
# (tools/release.sh adds those trees to the package). Each install rule follows its target, so the archive takes whichever front ends exist.

if(WIN32 AND TARGET quorvel)
  install(TARGETS quorvel RUNTIME DESTINATION .)
endif()
if(WIN32 AND TARGET quorvel-cli)
  install(TARGETS quorvel-cli RUNTIME DESTINATION .)
endif()
if(TARGET quorvel_cli_shell_support)
  list(GET QUORVEL_CLI_SHELL_FILES 0 bash_completion)
  list(GET QUORVEL_CLI_SHELL_FILES 1 zsh_completion)
  list(GET QUORVEL_CLI_SHELL_FILES 2 fish_completion)
  list(GET QUORVEL_CLI_SHELL_FILES 3 manual_page)
  install(FILES ${bash_completion} DESTINATION completion/bash)
  install(FILES ${zsh_completion} DESTINATION completion/zsh)
  install(FILES ${fish_completion} DESTINATION completion/fish)
  install(FILES ${manual_page} DESTINATION man/man1)
endif()
if(TARGET quorvel_page)
  # Where web/CMakeLists.txt assembles the page.
  install(FILES ${CMAKE_BINARY_DIR}/page/quorvel.html DESTINATION web)
  # What a web host serves beside it, so that the page installs and opens offline.
  install(FILES ${CMAKE_BINARY_DIR}/page/quorvel.webmanifest ${CMAKE_BINARY_DIR}/page/quorvel-sw.js
                ${CMAKE_BINARY_DIR}/page/quorvel-icon-192.png ${CMAKE_BINARY_DIR}/page/quorvel-icon-512.png
          DESTINATION web)
  # The guide that the page's help links to, beside it (web/CMakeLists.txt renders it there).
  if(TARGET quorvel_page_guide)
    install(FILES ${CMAKE_BINARY_DIR}/page/guide.html DESTINATION web)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/page/images DESTINATION web)
  endif()
endif()

# The guide, as a page that opens with a double click, beside quorvel.exe.
include(QuorvelGuide)
if(WIN32 AND TARGET quorvel)
  quorvel_guide_page(quorvel_guide ${CMAKE_BINARY_DIR}/docs)
  if(TARGET quorvel_guide)
    install(FILES ${CMAKE_BINARY_DIR}/docs/guide.html DESTINATION .)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/docs/images DESTINATION .)
  else()
    message(WARNING "cmark not found (apt-get install cmark): the release archive would have no guide")
  endif()
endif()

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-win64)
# One folder inside the archive, so that unpacking it puts nothing loose beside the player's files.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/release)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/QuorvelReleaseStamp.cmake)
include(CPack)
