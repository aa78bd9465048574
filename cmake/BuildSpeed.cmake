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
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

option(GLIMMORA_FULL_DEBUG "Full debug information (split DWARF) instead of line tables" OFF)
# The sanitized build takes line tables too: its reports name functions,
# files and lines, which is all they print, and full information made it
# several times larger and slower to build.
if(GLIMMORA_FULL_DEBUG AND NOT GLIMMORA_SANITIZE)
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-gsplit-dwarf>)
elseif(NOT GLIMMORA_FULL_DEBUG)
  foreach(_lang C CXX)
    foreach(_config RELWITHDEBINFO DEBUG)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${_lang}_FLAGS_${_config} "${CMAKE_${_lang}_FLAGS_${_config}}")
    endforeach()
  endforeach()
  unset(_lang)
  unset(_config)
endif()
# The objects' debug sections compressed as they are written: most of an
# object is debug information (template names, line tables), and packed it
# takes a third to a fifth of the build folder's space, for a compile time
# within the noise; linkers, debuggers and symbolizers read it as it is.
check_cxx_compiler_flag(-gz=zlib GLIMMORA_HAVE_GZ)
if(GLIMMORA_HAVE_GZ)
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-gz=zlib>)
endif()

# GCC collects its garbage first at 128 MB of heap, then each time the heap
# has doubled: most of our sources pass that mark several times over on
# templates they keep, spending a tenth of their time collecting. From 384 MB
# on they collect about half as often, for 5 % less compile time and at most
# 160 MB more memory per compile (a suite's unity source takes about 1 GB).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:--param=ggc-min-heapsize=393216>)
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

# Release-type builds move the debug information of every library and
# program into a file beside it (NAME.debug), named by a .gnu_debuglink
# section: what the app loads is its code alone, while gdb, addr2line and
# llvm-symbolizer find the names and lines of a crash's backtrace there.
# Sanitized and coverage builds keep it in place for their own reports.
option(GLIMMORA_SPLIT_DEBUG "Split debug information out of linked files in release-type builds" ON)
if(GLIMMORA_SPLIT_DEBUG AND CMAKE_OBJCOPY AND NOT GLIMMORA_SANITIZE AND NOT GLIMMORA_FUZZ_COVERAGE
   AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  # Part of each link rule, so every target of the tree gets it.
  foreach(_lang C CXX)
    foreach(_rule CREATE_SHARED_LIBRARY CREATE_SHARED_MODULE LINK_EXECUTABLE)
      list(APPEND CMAKE_${_lang}_${_rule}
           "${CMAKE_OBJCOPY} --only-keep-debug <TARGET> <TARGET>.debug"
           "${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=<TARGET>.debug <TARGET>")
    endforeach()
  endforeach()
  unset(_lang)
  unset(_rule)
endif()

option(GLIMMORA_SHARED_LIBS "Build the engine and the system's layers as shared libraries" ON)
set(BUILD_SHARED_LIBS ${GLIMMORA_SHARED_LIBS})
if(GLIMMORA_SHARED_LIBS AND NOT GLIMMORA_SANITIZE AND NOT GLIMMORA_FUZZ_COVERAGE)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>")
endif()

# A changed shared library does not relink what links it: the loader binds
# at start, so a one-line change rebuilds one object and one library.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Precompiled headers. Most sources include nlohmann/json and fmt, every
# suite gtest and gmock: parsing them again costs about a second and a half
# per source. A few donor targets compile them once, one per kind of code
# (position-independent libraries, executables, test suites), and every
# other target reuses its donor's header instead of making its own (each is
# 100-150 MB). The test server's sources go without: their time goes into
# instantiating Beast's templates, which a header cannot spare, and a header
# with Beast in it would be 300 MB.
# glimmora_tune_targets() gives them out; a target opts out with the
# property GLIMMORA_NO_PCH, or makes its own with GLIMMORA_OWN_PCH. Only GCC builds use
# them (clang refuses a header made with other flags, as the fuzz targets
# have); a header GCC finds unusable is read normally (-Winvalid-pch says so).
option(GLIMMORA_PCH "Precompile the third-party headers most sources include" ON)
set(GLIMMORA_USE_PCH OFF)
if(GLIMMORA_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT GLIMMORA_FUZZ_COVERAGE)
  set(GLIMMORA_USE_PCH ON)
endif()
# ccache refuses to cache a source compiled with a precompiled header unless
# told that the header's macros and time stamps need no checking; so told,
# it caches the header too, and a fresh tree hits for both.
if(GLIMMORA_USE_PCH AND CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

# The JSON value type's members are compiled once, in json_templates: the
# header that says so comes with the JSON library's, and every target that
# takes a precompiled header links that library. A suite's source spends a
# tenth of its time less; a target without the header instantiates them itself.
# The header is named from the top of the tree, not by its absolute path, so
# that the precompiled header of another clone of the tree is the same file
# and the compiler cache hits.
set(_glimmora_pch_common <string> <string_view> <vector> <map> <memory> <functional> <optional> <algorithm>
    <cstdint> <nlohmann/json.hpp> <engine/json/JsonTemplates.h> <fmt/format.h>)
set(_glimmora_pch_test ${_glimmora_pch_common} <gtest/gtest.h> <gmock/gmock.h>)

# fmt's shared build defines FMT_SHARED, which a header and its users must
# agree on: every target that reuses a header gets fmt's definitions, whether
# it links fmt or only sees its header through the precompiled one.
set(_glimmora_fmt_definitions $<TARGET_PROPERTY:fmt::fmt,INTERFACE_COMPILE_DEFINITIONS>)

# The donor of one kind of code, made on first use: an object library of
# one empty source that makes the header.
function(_glimmora_pch_donor kind out)
  set(name glimmora_pch_${kind})
  set(links nlohmann_json::nlohmann_json fmt::fmt json_templates project_warnings)
  set(${out} ${name} PARENT_SCOPE)
  if(TARGET ${name})
    return()
  endif()
  set(headers ${_glimmora_pch_common})
  set(options "")
  set(pic OFF)
  if(kind STREQUAL "library")
    set(pic ON)
  elseif(kind STREQUAL "suite")
    set(headers ${_glimmora_pch_test})
    list(APPEND links GTest::gmock)
    set(options ${_glimmora_suite_optimization})
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled header the other targets reuse.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ${pic} GLIMMORA_NO_PCH ON)
  # The same warnings as the reusing targets: -Wpedantic changes the predefined macros.
  target_link_libraries(${name} PRIVATE ${links})
  target_precompile_headers(${name} PRIVATE ${headers})
  target_compile_options(${name} PRIVATE -Winvalid-pch ${options})
endfunction()

function(_glimmora_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _glimmora_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The number of C++ sources of a target.
function(_glimmora_cxx_sources target out)
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cc|cxx)$")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# The kind of code a target holds, as a donor's name suffix.
function(_glimmora_pch_kind target out)
  get_target_property(type ${target} TYPE)
  get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(type MATCHES "SHARED|MODULE" OR pic)
    set(kind library)
  elseif(links MATCHES "GTest::|test_support")
    set(kind suite)
  elseif(links MATCHES "Boost::boost")
    set(kind server)
  else()
    set(kind program)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The suites' own code (test bodies, fixtures, gtest's and gmock's templates)
# is compiled without optimization: a quarter less compile time than -O1,
# and the suites spend their time in the libraries they test, which keep
# the build type's optimization. The sanitized build keeps its own level
# for everything (its checks slow unoptimized code down several times).
if(GLIMMORA_SANITIZE)
  set(_glimmora_suite_optimization "")
else()
  set(_glimmora_suite_optimization $<$<NOT:$<CONFIG:Debug>>:-O0>)
endif()

# Unity sources. Most of a source's compile time goes into the templates of
# the JSON library, fmt, gtest and gmock that it instantiates and optimizes
# again; compiled as one, neighbouring sources do that once. The build
# writes, per target, sources that include up to GLIMMORA_UNITY_BATCH of the
# target's sources (GLIMMORA_UNITY_SUITE_BATCH for a test suite), by paths
# relative to the unity source (CMake's own unity build includes them by
# absolute path, which would make every clone of the tree miss the compiler
# cache). A source compiles alone when it has flags of its own, is generated,
# or carries SKIP_UNITY_BUILD_INCLUSION; a target opts out with the property
# GLIMMORA_NO_UNITY.
#
# A suite's code is compiled without optimization, so most of its batch's
# time is the gtest, gmock and JSON instantiations every batch emits again:
# larger batches save more there than in the optimized libraries, whose
# batches stay smaller so that no single one lengthens the build's end or a
# one-file rebuild by much.
option(GLIMMORA_UNITY "Compile neighbouring sources of a target as one" ON)
set(GLIMMORA_UNITY_BATCH 12 CACHE STRING "Most library and program sources per unity source")
set(GLIMMORA_UNITY_SUITE_BATCH 16 CACHE STRING "Most test suite sources per unity source")
# Sources whose file-local names clash with a neighbour's (a helper, a
# constant, an overload that would change which one a call picks): they
# compile alone. One path a line, from the top of the tree.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity-alone.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-alone.txt _glimmora_unity_alone REGEX "^[^#]")
list(TRANSFORM _glimmora_unity_alone PREPEND ${PROJECT_SOURCE_DIR}/)

# Writes one unity source including `paths`, `unity_dir`/NAME.cpp, and
# appends it to `out`.
function(_glimmora_unity_write unity_dir name paths out)
  set(content "")
  foreach(path IN LISTS paths)
    file(RELATIVE_PATH include ${unity_dir} ${path})
    string(APPEND content "#include \"${include}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${unity_dir}/${name}.cpp CONTENT "${content}")
  set(${out} ${${out}} ${unity_dir}/${name}.cpp PARENT_SCOPE)
endfunction()

function(_glimmora_unity target batch)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(unity_dir ${CMAKE_BINARY_DIR}/unity/${target})
  set(kept "")
  set(groups "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
      list(APPEND kept ${source})
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    set(alone OFF)
    foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                              GENERATED SKIP_UNITY_BUILD_INCLUSION SKIP_PRECOMPILE_HEADERS)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(alone ON)
      endif()
    endforeach()
    string(FIND "${path}" "${CMAKE_BINARY_DIR}/" in_build)
    if(alone OR in_build EQUAL 0 OR path IN_LIST _glimmora_unity_alone)
      list(APPEND kept ${source})
      continue()
    endif()
    get_filename_component(folder ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    if(NOT DEFINED members_${group})
      list(APPEND groups ${group})
    endif()
    list(APPEND members_${group} ${path})
  endforeach()
  # Folder by folder in the order the target lists them (a suite's tests
  # run in that order), each folder's sources sorted. Small folders share a
  # batch with their neighbours while it holds `batch` sources; a folder
  # larger than that spans batches of about one size (17 sources at 16 make
  # 9 and 8, not 16 and a lone one). A source added to a folder changes its
  # batch and seldom the next.
  set(unity_sources "")
  set(current "")
  set(index 0)
  foreach(group IN LISTS groups)
    list(SORT members_${group})
    list(LENGTH members_${group} size)
    list(LENGTH current in_current)
    math(EXPR together "${in_current} + ${size}")
    if(together LESS_EQUAL batch)
      list(APPEND current ${members_${group}})
      continue()
    endif()
    if(in_current GREATER 0)
      _glimmora_unity_write(${unity_dir} ${target}_${index} "${current}" unity_sources)
      math(EXPR index "${index} + 1")
      set(current "")
    endif()
    if(size LESS_EQUAL batch)
      set(current ${members_${group}})
      continue()
    endif()
    math(EXPR parts "(${size} + ${batch} - 1) / ${batch}")
    set(taken 0)
    foreach(part RANGE 1 ${parts})
      math(EXPR part_end "${part} * ${size} / ${parts}")
      math(EXPR length "${part_end} - ${taken}")
      list(SUBLIST members_${group} ${taken} ${length} slice)
      _glimmora_unity_write(${unity_dir} ${target}_${index} "${slice}" unity_sources)
      math(EXPR index "${index} + 1")
      set(taken ${part_end})
    endforeach()
  endforeach()
  list(LENGTH current in_current)
  if(in_current EQUAL 1 AND index EQUAL 0)
    # A target of one source compiles it as it is.
    list(APPEND kept ${current})
  elseif(in_current GREATER 0)
    _glimmora_unity_write(${unity_dir} ${target}_${index} "${current}" unity_sources)
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${unity_sources})
endfunction()

# Runs once after every target is defined (the end of the top CMakeLists).
function(glimmora_tune_targets)
  _glimmora_collect_targets(${PROJECT_SOURCE_DIR} all)
  # A donor costs a compile of several seconds and its file: a kind of code
  # with a handful of sources goes without.
  set(targets "")
  set(kinds "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    get_target_property(opted_out ${target} GLIMMORA_NO_PCH)
    if(opted_out OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _glimmora_cxx_sources(${target} count)
    if(count EQUAL 0)
      continue()
    endif()
    _glimmora_pch_kind(${target} kind)
    if(kind STREQUAL "suite")
      target_compile_options(${target} PRIVATE ${_glimmora_suite_optimization})
    endif()
    if(NOT DEFINED sources_${kind})
      set(sources_${kind} 0)
      list(APPEND kinds ${kind})
    endif()
    math(EXPR sources_${kind} "${sources_${kind}} + ${count}")
    list(APPEND targets ${target})
    set(kind_${target} ${kind})
    get_target_property(no_unity ${target} GLIMMORA_NO_UNITY)
    # The test server's sources are few and each slow (Beast): as one they
    # would only lengthen the build's critical path.
    if(GLIMMORA_UNITY AND NOT no_unity AND NOT kind STREQUAL "server")
      if(kind STREQUAL "suite")
        _glimmora_unity(${target} ${GLIMMORA_UNITY_SUITE_BATCH})
      else()
        _glimmora_unity(${target} ${GLIMMORA_UNITY_BATCH})
      endif()
    endif()
  endforeach()
  if(NOT GLIMMORA_USE_PCH)
    return()
  endif()
  # The engine's platform libraries define _DEFAULT_SOURCE and
  # _XOPEN_SOURCE for their headers, which a shared header must agree on:
  # the engine makes its own.
  set_property(TARGET engine PROPERTY GLIMMORA_OWN_PCH ON)
  foreach(target IN LISTS targets)
    set(kind ${kind_${target}})
    get_target_property(own ${target} GLIMMORA_OWN_PCH)
    if(own)
      target_precompile_headers(${target} PRIVATE ${_glimmora_pch_common})
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
      target_link_libraries(${target} PRIVATE json_templates)
      continue()
    endif()
    if(sources_${kind} LESS 10 OR kind STREQUAL "server")
      continue()
    endif()
    _glimmora_pch_donor(${kind} donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    target_link_libraries(${target} PRIVATE json_templates)
    target_compile_definitions(${target} PRIVATE ${_glimmora_fmt_definitions})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  endforeach()
endfunction()
