# One static library per layer of src/, made of every source file below its folder.
# Includes point up the list of layers only; a wrong direction fails to link.

function(quillomar_warnings target)
  # After the groups, which would turn them on again: what a compiler of a
  # build warns of beyond the others' (QUILLOMAR_COMPILER_WARNINGS).
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter ${QUILLOMAR_COMPILER_WARNINGS})
  if(QUILLOMAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quillomar_layer(NAME dir DEPS a b c [EXCLUDE regex])
function(quillomar_layer name)
  cmake_parse_arguments(L "" "DIR;EXCLUDE" "DEPS;PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.cpp)
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(NOT sources)
    # A layer not written yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS} ${L_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_PUBLIC_LIBS})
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
