# The page's shell, with the carried face and the icon inside it, and the function that makes a
# program or a test one self-contained page: code, face and icon in a single file that opens
# from file:// or any static server with no request at all.
find_program(CRUCE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CRUCE_FACE_FOLDER /usr/share/fonts/truetype/liberation2)
set(cruce_shell ${PROJECT_BINARY_DIR}/web/shell.html CACHE INTERNAL "the page's shell")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/web)
add_custom_command(OUTPUT ${cruce_shell}
  COMMAND ${CRUCE_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/shell.py ${CMAKE_CURRENT_LIST_DIR}/shell.html
          ${CRUCE_FACE_FOLDER} ${CRUCE_ICON} ${cruce_shell}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell.py ${CMAKE_CURRENT_LIST_DIR}/shell.html ${CRUCE_ICON}
  COMMENT "Writing the page's shell with its face and icon")
add_custom_target(cruce_shell DEPENDS ${cruce_shell})

# The code that never waits for the page, which Asyncify leaves as it is: the window library's
# own list, and the lists a program gives of its own code (ARGN), joined into one for the link.
set(CRUCE_ASYNCIFY_REMOVE ${CMAKE_CURRENT_LIST_DIR}/asyncify-remove.json CACHE INTERNAL "")
function(cruce_asyncify target)
  set(lists ${CRUCE_ASYNCIFY_REMOVE} ${ARGN})
  set(entries "")
  foreach(names ${lists})
    file(READ ${names} text)
    string(REGEX REPLACE "^[ \t\r\n]*\\[(.*)\\][ \t\r\n]*$" "\\1" inside "${text}")
    list(APPEND entries "${inside}")
  endforeach()
  list(JOIN entries "," joined)
  set(merged ${PROJECT_BINARY_DIR}/web/${target}-asyncify-remove.json)
  file(WRITE ${merged} "[${joined}]\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})
  target_link_options(${target} PRIVATE "-sASYNCIFY_REMOVE=@${merged}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${merged})
endfunction()

# A program or a test is linked as its script and its WebAssembly, then written into one
# page with page.py.
set(CRUCE_PAGE_WRITER ${CMAKE_CURRENT_LIST_DIR}/page.py CACHE INTERNAL "")
function(cruce_page target)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  add_dependencies(${target} cruce_shell)
  # A new shell or writer links again, which writes the page again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${cruce_shell} ${CRUCE_PAGE_WRITER})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CRUCE_PYTHON3} ${CRUCE_PAGE_WRITER} ${cruce_shell} $<TARGET_FILE:${target}>
            $<TARGET_FILE_DIR:${target}>/${target}.wasm $<TARGET_FILE_DIR:${target}>/${target}.html
    COMMENT "Writing ${target}.html")
endfunction()
