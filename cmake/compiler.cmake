# Language level, warnings, sanitizers, and the tools that make a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports an overlap inside std::string's own concatenation.
  add_compile_options(-Wno-restrict)
endif()

set(TIVRA_SANITIZER "" CACHE STRING "Empty, address (with undefined behaviour and fuzzing) or thread")
if(TIVRA_SANITIZER STREQUAL "address")
  # The asan preset optimises a little (-O1): unoptimised, each call of a library's inline helper is
  # a branch that the fuzzers trace, and the game-stream fuzzers ran five times slower.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The compiler cache takes this path as it stands, so it must not name the checkout.
  file(RELATIVE_PATH ignores ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/sanitizer_ignores.txt)
  add_compile_options(-fsanitize-ignorelist=${ignores})
  # An index past the end of an array inside an object is one that the sanitizers cannot see.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(TIVRA_SANITIZER STREQUAL "thread")
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()

# Lets the fuzzers see which branches of a library an input takes: the client's and the engine's,
# whose layouts, pictures, texts and actions are what the fuzzed bytes reach in the end.
function(tivra_guide_fuzzers library)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(TIVRA_SANITIZER STREQUAL "address" AND folder MATCHES "^src/")
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize-coverage=stack-depth)
    # The engine's comparisons are of sizes, positions and names that fuzzed bytes reach only through
    # the client's; tracing them took a third of each input's time.
    if(folder MATCHES "^src/engine")
      target_compile_options(${library} PRIVATE -fno-sanitize-coverage=trace-cmp)
    endif()
  endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout, so that several checkouts share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT TIVRA_SANITIZER STREQUAL "thread")
  add_link_options(-fuse-ld=mold)
endif()
