# The players' guide as a page: docs/guide.md rendered by cmark (docs/render_guide.cmake adds the
# head), with the pictures it names in images/ beside it. The release puts one at the archive's top
# for the window, the web build one beside quorvel.html for the page's help.
include_guard(GLOBAL)
find_program(QUORVEL_CMARK cmark)

# Renders the guide into FOLDER/guide.html with FOLDER/images, built by the target TARGET. Returns
# without a target where cmark is missing; the caller says what is then left out.
function(quorvel_guide_page target folder)
  if(NOT QUORVEL_CMARK)
    return()
  endif()
  file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/images/*)
  add_custom_command(
    OUTPUT ${folder}/guide.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/images
    COMMAND ${CMAKE_COMMAND} -DCMARK=${QUORVEL_CMARK} -DINPUT=${PROJECT_SOURCE_DIR}/docs/guide.md
            -DOUTPUT=${folder}/guide.html -P ${PROJECT_SOURCE_DIR}/docs/render_guide.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${pictures} ${folder}/images
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/render_guide.cmake ${pictures}
    COMMENT "Rendering the players' guide into ${folder}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${folder}/guide.html)
endfunction()
