# Renders the players' guide (Markdown) into a whole HTML page: cmark writes the body, this adds the
# head (UTF-8, Japanese, a readable width, and an empty icon: without one the browser asks the host
# for favicon.ico, which fails where the guide was opened offline from the page's kept copy).
#   cmake -DCMARK=cmark -DINPUT=docs/guide.md -DOUTPUT=guide.html -P docs/render_guide.cmake
execute_process(COMMAND ${CMARK} ${INPUT} OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark failed on ${INPUT}")
endif()
string(REGEX MATCH "<h1>([^<]*)</h1>" heading "${body}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"ja\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${CMAKE_MATCH_1}</title>
<link rel=\"icon\" href=\"data:,\">
<style>body { max-width: 46em; margin: 1em auto; padding: 0 1em; line-height: 1.7; } img { max-width: 100%; }</style>
</head>
<body>
${body}</body>
</html>
")
