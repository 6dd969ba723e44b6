# Makes the one self-contained page: the template with the style, the core's script (the wasm
# inlined in it) and the page's scripts put in place.
#
#   cmake -DTEMPLATE=index.html -DSTYLE=style.css -DCORE="core.js;core_loader.js" -DPAGE=app.js
#         -DOUTPUT=quorvel.html -P assemble_page.cmake

function(read_joined out)
  set(text "")
  foreach(file IN LISTS ARGN)
    file(READ "${file}" part)
    string(APPEND text "${part}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

read_joined(style ${STYLE})
read_joined(core ${CORE})
read_joined(page ${PAGE})

# Inlined text must not end its own element early.
foreach(part style core page)
  string(TOLOWER "${${part}}" lower)
  if(lower MATCHES "</(script|style)")
    message(FATAL_ERROR "the ${part} text holds a closing </script> or </style> tag and cannot be inlined")
  endif()
endforeach()

file(READ "${TEMPLATE}" html)
foreach(marker STYLE CORE PAGE)
  string(FIND "${html}" "@QUORVEL_${marker}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} lacks the marker @QUORVEL_${marker}@")
  endif()
endforeach()
string(REPLACE "@QUORVEL_STYLE@" "${style}" html "${html}")
string(REPLACE "@QUORVEL_CORE@" "${core}" html "${html}")
string(REPLACE "@QUORVEL_PAGE@" "${page}" html "${html}")
file(WRITE "${OUTPUT}" "${html}")
