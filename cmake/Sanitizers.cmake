# Sanitizer and fuzzing builds of the whole tree.
#
#   GLIMMORA_SANITIZE="address,undefined"   every target, the tests included,
#                                           is built with these -fsanitize checks
#   GLIMMORA_FUZZ_COVERAGE=ON               (clang) every target also carries
#                                           libFuzzer's coverage, so the fuzz
#                                           targets in fuzz/ share the build
#
# The flags are set for the whole directory tree before any target exists, so
# a module or test suite added later is covered without touching this file.
# scripts/sanitize.sh configures build-asan this way.
set(GLIMMORA_SANITIZE "" CACHE STRING "Comma-separated -fsanitize checks for the whole tree (empty: none)")
option(GLIMMORA_FUZZ_COVERAGE "Instrument the whole tree for libFuzzer (clang only)" OFF)

if(GLIMMORA_SANITIZE)
  set(_san_flags
    -fsanitize=${GLIMMORA_SANITIZE}
    -fno-omit-frame-pointer
    # libstdc++'s own bounds checks: operator[] of string, string_view,
    # vector and array stop on an index past the end.
    -D_GLIBCXX_ASSERTIONS)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Line tables are all a report needs; full debug info only slows the build.
    list(APPEND _san_flags -O1 -gline-tables-only -Wno-unknown-warning-option)
  else()
    list(APPEND _san_flags -O1 -g1)
  endif()
  add_compile_options(${_san_flags})
  add_link_options(-fsanitize=${GLIMMORA_SANITIZE})
  message(STATUS "Sanitizers: ${GLIMMORA_SANITIZE}")
  unset(_san_flags)
endif()

if(GLIMMORA_FUZZ_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "GLIMMORA_FUZZ_COVERAGE needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  message(STATUS "libFuzzer coverage on every target")
endif()
