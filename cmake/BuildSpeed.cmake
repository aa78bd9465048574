# What keeps the build fast and small as the code grows.
#
# The engine and the system's layers are shared libraries by default: every
# test executable links the layers it needs instead of a copy of the app,
# and each library must resolve its calls in the layers it links (a call
# into a layer it does not link is a link error, not a surprise later).
#
# Debug information is line tables and function names (-g1): enough for
# backtraces, sanitizer reports and stepping by line, at a tenth of the
# size. GLIMMORA_FULL_DEBUG gives full information, split out of the linked
# files into .dwo files beside the objects. lld links when present.
include(CheckLinkerFlag)

option(GLIMMORA_FULL_DEBUG "Full debug information (split DWARF) instead of line tables" OFF)
if(NOT GLIMMORA_SANITIZE)
  if(GLIMMORA_FULL_DEBUG)
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-gsplit-dwarf>)
  else()
    foreach(_lang C CXX)
      foreach(_config RELWITHDEBINFO DEBUG)
        string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${_lang}_FLAGS_${_config} "${CMAKE_${_lang}_FLAGS_${_config}}")
      endforeach()
    endforeach()
    unset(_lang)
    unset(_config)
  endif()
endif()

check_linker_flag(CXX "-fuse-ld=lld" GLIMMORA_HAVE_LLD)
if(GLIMMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
  # Function names of template code make most of the debug information;
  # compressed it takes a fifth of the space (debuggers read it as it is).
  if(NOT GLIMMORA_FULL_DEBUG)
    add_link_options(LINKER:--compress-debug-sections=zlib)
  endif()
endif()

option(GLIMMORA_SHARED_LIBS "Build the engine and the system's layers as shared libraries" ON)
set(BUILD_SHARED_LIBS ${GLIMMORA_SHARED_LIBS})
if(GLIMMORA_SHARED_LIBS AND NOT GLIMMORA_SANITIZE AND NOT GLIMMORA_FUZZ_COVERAGE)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>")
endif()

# A changed shared library does not relink what links it: the loader binds
# at start, so a one-line change rebuilds one object and one library.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
