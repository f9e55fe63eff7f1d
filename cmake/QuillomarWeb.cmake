# The browser build: em++ with the libraries that scripts/wasm-libs built from
# Debian's sources under QUILLOMAR_WASM_LIBS, under the target names the native
# build finds through its packages, and the content baker built for this
# machine in a build folder of its own.

set(QUILLOMAR_WASM_LIBS "${CMAKE_SOURCE_DIR}/build/wasm-libs" CACHE PATH
    "Folder of the libraries built for WebAssembly (scripts/wasm-libs)")
if(NOT EXISTS "${QUILLOMAR_WASM_LIBS}/lib/libsodium.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${QUILLOMAR_WASM_LIBS}: run scripts/wasm-libs first")
endif()

# Exceptions are how the game reports faults; every object and the link use them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The browser's compiler is clang, which warns of more than the desktop's gcc:
# struct and class declared apart (which matters only to Microsoft's ABI) and
# members, constants and captures left unused, which gcc lets pass.
set(QUILLOMAR_COMPILER_WARNINGS -Wno-mismatched-tags -Wno-unused-private-field -Wno-unused-const-variable
    -Wno-unused-lambda-capture)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/runtime/web/SystemHeaders.h")

function(quillomar_wasm_library name file)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${QUILLOMAR_WASM_LIBS}/lib/${file}"
                                           INTERFACE_INCLUDE_DIRECTORIES "${QUILLOMAR_WASM_LIBS}/include")
endfunction()
quillomar_wasm_library(fmt::fmt libfmt.a)
quillomar_wasm_library(pugixml::pugixml libpugixml.a)
quillomar_wasm_library(ZLIB::ZLIB libz.a)
quillomar_wasm_library(q_wasm_sodium libsodium.a)
quillomar_wasm_library(q_wasm_md libmd.a)
add_library(PkgConfig::CODEC_LIBS INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::CODEC_LIBS PROPERTIES INTERFACE_LINK_LIBRARIES "q_wasm_sodium;q_wasm_md")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUILLOMAR_WASM_LIBS}/include")
# WebGL 1 through the GL ES 2 headers of the compiler's own system folder.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
add_library(q_wasm_stb INTERFACE IMPORTED GLOBAL)
set_target_properties(q_wasm_stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUILLOMAR_WASM_LIBS}/include/stb")

# The content baker runs here, so it is built for this machine by the system's
# compiler, through the same compiler cache.
include(ExternalProject)
set(QUILLOMAR_HOST_BUILD "${CMAKE_BINARY_DIR}/host")
set(QUILLOMAR_BAKER "${QUILLOMAR_HOST_BUILD}/tools/baker/quillomar-bake")
ExternalProject_Add(q_host_baker
  SOURCE_DIR "${CMAKE_SOURCE_DIR}"
  BINARY_DIR "${QUILLOMAR_HOST_BUILD}"
  CMAKE_GENERATOR Ninja
  CMAKE_CACHE_ARGS -DQUILLOMAR_TOOLS_ONLY:BOOL=ON -DCMAKE_BUILD_TYPE:STRING=Release
                   -DQUILLOMAR_WERROR:BOOL=${QUILLOMAR_WERROR}
                   "-DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}"
                   "-DCMAKE_C_COMPILER_LAUNCHER:STRING=${CMAKE_C_COMPILER_LAUNCHER}"
  BUILD_COMMAND ${CMAKE_COMMAND} --build "${QUILLOMAR_HOST_BUILD}" --target quillomar-bake
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${QUILLOMAR_BAKER}")
