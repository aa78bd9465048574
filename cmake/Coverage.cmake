# Coverage build (scripts/coverage.sh): every target carries gcc's
# --coverage, so each program that runs leaves .gcda files beside the
# objects for gcovr to read. -O0: any optimization lets gcc inline small
# functions (a class's accessors, templates) before it places the counters,
# and the report would not list them at all. A section for each function:
# the check that nothing in the app calls a function reads the calls from
# the objects' relocations, and a call inside one section needs none.
option(GLIMMORA_COVERAGE "Instrument every target with gcc's --coverage" OFF)

if(GLIMMORA_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "GLIMMORA_COVERAGE needs gcc (gcov's data format)")
  endif()
  # Threads of the app (network, audio) bump the same counters.
  add_compile_options(--coverage -fprofile-update=atomic -O0 -ffunction-sections)
  add_link_options(--coverage)
  message(STATUS "Coverage instrumentation on every target")
endif()
