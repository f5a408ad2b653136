# How a folder declares what it builds.
#
# A target takes every .cpp file of its folder and below, except those under a sub-folder that has
# a CMakeLists.txt of its own. tivra_subdirectories() adds such sub-folders, so a new folder needs
# no line in any other list.

include(GoogleTest)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_library(tivra_includes INTERFACE)
target_include_directories(tivra_includes INTERFACE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# The nearest folders below the current one that have a CMakeLists.txt.
function(tivra_nested_folders result)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "" OUTPUT_VARIABLE folders)
  foreach(folder IN LISTS folders)
    list(FILTER folders EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(tivra_subdirectories)
  tivra_nested_folders(folders)
  foreach(folder IN LISTS folders)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The folder's own sources, without main.cpp.
function(tivra_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(REMOVE_ITEM sources main.cpp)
  tivra_nested_folders(folders)
  foreach(folder IN LISTS folders)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tivra_library(<name> [<library>...]): the folder as a static library.
function(tivra_library name)
  tivra_sources(sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tivra_includes ${ARGN})
    tivra_guide_fuzzers(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tivra_includes ${ARGN})
  endif()
endfunction()

# tivra_program(<name> [<library>...]): the folder's main.cpp as a program in the build folder.
function(tivra_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE tivra_includes ${ARGN})
endfunction()

# The address sanitizer's runtime takes this glibc's dynamic thread-local blocks, which come from
# malloc, for an older glibc's and now and then reads a bogus range from a heap header, which the
# leak check at exit then faults on ("Tracer caught signal 11"). The blocks stay reachable as the
# heap blocks that they are.
set(TIVRA_ADDRESS_SANITIZER_OPTIONS ASAN_OPTIONS=string_append::intercept_tls_get_addr=0)

# The temporary folder of every test of the build: made empty before the first and checked empty
# after the last (tests/CMakeLists.txt), so that a test which leaves anything behind is named.
set(TIVRA_TEST_TEMPORARY ${PROJECT_BINARY_DIR}/test-temporary)

# tivra_test_run(<test>...): gives tests that add_test made the temporary folder of the run.
function(tivra_test_run)
  set(environment TMPDIR=set:${TIVRA_TEST_TEMPORARY})
  if(TIVRA_SANITIZER STREQUAL "address")
    list(APPEND environment ${TIVRA_ADDRESS_SANITIZER_OPTIONS})
  endif()
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED temporary_folder
    ENVIRONMENT_MODIFICATION "${environment}")
endfunction()

# tivra_tests(<name> LABEL <label> LINK <library>... [THREADED] [LAUNCHER <script>]): the folder as
# a GoogleTest program. The program lies in test-programs/ of the build folder, so the resources are
# at ../res from it. Each test runs in a process of its own, with its label in the environment as
# TIVRA_LABEL, and through the LAUNCHER when one is named. THREADED tests are the ones that the
# thread sanitizer's build runs.
function(tivra_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED" "LABEL;LAUNCHER" "LINK")
  tivra_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tivra_includes ${arg_LINK} GTest::gmock_main)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-programs)
  if(TIVRA_SANITIZER STREQUAL "thread" AND NOT arg_THREADED)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  if(arg_LAUNCHER)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${arg_LAUNCHER})
  endif()
  set(sanitizer_options)
  if(TIVRA_SANITIZER STREQUAL "thread")
    set(sanitizer_options ENVIRONMENT_MODIFICATION
      TSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/thread_sanitizer_ignores.txt)
  elseif(TIVRA_SANITIZER STREQUAL "address")
    set(sanitizer_options ENVIRONMENT_MODIFICATION ${TIVRA_ADDRESS_SANITIZER_OPTIONS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600 ${sanitizer_options})
  # The tests are found only when CTest starts, so their environment, a list, is given to them then.
  set(environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment} "if(${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES FIXTURES_REQUIRED temporary_folder
    ENVIRONMENT \"TIVRA_LABEL=${arg_LABEL};TMPDIR=${TIVRA_TEST_TEMPORARY}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()
