# The browser's program: the page quillomar.html, quillomar.js and
# quillomar.wasm in the build folder, beside the baked content/ they fetch.
set(web ${CMAKE_SOURCE_DIR}/src/runtime/web)
add_executable(quillomar app/WebMain.cpp)
set_target_properties(quillomar PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(quillomar PRIVATE q_app q_gui q_runtime_web)
quillomar_warnings(quillomar)
target_link_options(quillomar PRIVATE
  -sENVIRONMENT=web
  -sFETCH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  --js-library ${web}/browser.js)
set_property(TARGET quillomar APPEND PROPERTY LINK_DEPENDS ${web}/browser.js ${web}/quillomar.html ${web}/dev-network.js)
# The development social network the page hosts the game for.
add_custom_command(TARGET quillomar POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/dev-network.js ${CMAKE_BINARY_DIR}/dev-network.js
  VERBATIM)
# The page that holds the canvas and loads the program, written with the
# stamps of every file it fetches, and the compressed copies of the text
# files, after every build of the program or the content.
find_program(QUILLOMAR_NODE NAMES node nodejs REQUIRED)
add_custom_target(web_publish ALL
  COMMAND ${QUILLOMAR_NODE} ${CMAKE_SOURCE_DIR}/tools/web/publish.mjs ${CMAKE_BINARY_DIR} ${web}/quillomar.html
          ${web}/first-content.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/publish.mjs ${web}/quillomar.html ${web}/first-content.txt
  COMMENT "Stamping the page's files"
  VERBATIM)
add_dependencies(web_publish quillomar content)

# The same program for node, to play the solver without a browser (node.js
# stands in for the page): node build/web/quillomar-solver.js IS_SOLVER=1 LEVEL=...
add_executable(quillomar-solver app/WebMain.cpp)
set_target_properties(quillomar-solver PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(quillomar-solver PRIVATE q_app q_gui q_runtime_web)
quillomar_warnings(quillomar-solver)
target_link_options(quillomar-solver PRIVATE
  -sENVIRONMENT=node
  -sFETCH=1
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  --js-library ${web}/browser.js
  --pre-js ${web}/node.js)
set_property(TARGET quillomar-solver APPEND PROPERTY LINK_DEPENDS ${web}/browser.js ${web}/node.js)
