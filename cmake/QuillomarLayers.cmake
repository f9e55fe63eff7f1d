# One static library per layer of src/, made of every source file below its folder.
# Each layer compiles against an include root of its own that holds its folder
# and nothing else (a folder of links in the build tree); the roots of the
# layers it uses come with them. So an include in the wrong direction does not
# compile: the header is simply not there.

function(quillomar_warnings target)
  # After the groups, which would turn them on again: what a compiler of a
  # build warns of beyond the others' (QUILLOMAR_COMPILER_WARNINGS).
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter ${QUILLOMAR_COMPILER_WARNINGS})
  if(QUILLOMAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quillomar_layer_root(NAME DIR [HIDE sub ...]): the include root of one layer,
# ${CMAKE_BINARY_DIR}/layers/NAME, in which DIR (relative to src/) links to the
# source folder. Subfolders named in HIDE belong to other layers: DIR is then a
# folder of links to its other entries.
function(quillomar_layer_root name dir)
  cmake_parse_arguments(R "" "" "HIDE" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  set(target ${root}/${dir})
  file(REMOVE_RECURSE ${root})
  get_filename_component(parent ${target} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT R_HIDE)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${target} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${target})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/${dir}
         ${CMAKE_SOURCE_DIR}/src/${dir}/*)
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST R_HIDE)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir}/${entry} ${target}/${entry} SYMBOLIC)
      endif()
    endforeach()
  endif()
  set(QUILLOMAR_LAYER_ROOT ${root} PARENT_SCOPE)
endfunction()

# quillomar_layer(NAME DIR dir DEPS a b c [PRIVATE_DEPS d e] [EXCLUDE regex] [HIDE sub ...])
# The roots of DEPS reach the layers above; those of PRIVATE_DEPS only this one,
# whose headers then name nothing of them that a layer above must see.
function(quillomar_layer name)
  cmake_parse_arguments(L "" "DIR;EXCLUDE" "DEPS;PRIVATE_DEPS;PUBLIC_LIBS;HIDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.cpp)
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  quillomar_layer_root(${name} ${L_DIR} HIDE ${L_HIDE})
  if(NOT sources)
    # A layer not written yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${QUILLOMAR_LAYER_ROOT})
    target_link_libraries(${name} INTERFACE ${L_DEPS} ${L_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${QUILLOMAR_LAYER_ROOT})
  target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_PUBLIC_LIBS})
  if(L_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${L_PRIVATE_DEPS})
  endif()
  quillomar_warnings(${name})
endfunction()

# quillomar_tests(NAME dir DEPS ...): one GoogleTest binary per folder of tests/.
function(quillomar_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  quillomar_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QUILLOMAR_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
