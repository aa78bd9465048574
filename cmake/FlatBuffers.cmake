# FlatBuffers: the header-only runtime and a rule that compiles schemas.
#
#   glimmora_flatbuffers(TARGET <target> SCHEMAS <file.fbs>...
#                        [INCLUDE_DIRS <dirs>...] [PUBLIC])
#
# Runs flatc (${FLATC_PROGRAM}) on each schema whenever it changes and puts
# <name>_generated.h into <build dir of the calling folder>/flatbuffers/<target>,
# which joins the target's include path (as a system path: the generated
# code is not held to the project's warnings). PUBLIC hands that path on to
# the target's users as well. INCLUDE_DIRS are searched for schemas that
# other schemas include.
find_path(FLATBUFFERS_INCLUDE_DIR flatbuffers/flatbuffers.h)
if(FLATBUFFERS_INCLUDE_DIR AND NOT TARGET glimmora_flatbuffers_runtime)
  add_library(glimmora_flatbuffers_runtime INTERFACE IMPORTED GLOBAL)
  target_include_directories(glimmora_flatbuffers_runtime SYSTEM INTERFACE ${FLATBUFFERS_INCLUDE_DIR})
endif()

function(glimmora_flatbuffers)
  cmake_parse_arguments(F "PUBLIC" "TARGET" "SCHEMAS;INCLUDE_DIRS" ${ARGN})
  if(NOT F_TARGET OR NOT F_SCHEMAS)
    message(FATAL_ERROR "glimmora_flatbuffers needs TARGET and SCHEMAS")
  endif()
  if(NOT FLATC_PROGRAM OR NOT TARGET glimmora_flatbuffers_runtime)
    message(FATAL_ERROR "glimmora_flatbuffers: flatc or the FlatBuffers headers are missing "
                        "(Debian packages flatbuffers-compiler and libflatbuffers-dev)")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/flatbuffers/${F_TARGET})
  set(include_args)
  foreach(dir IN LISTS F_INCLUDE_DIRS)
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND include_args -I ${dir})
  endforeach()
  set(headers)
  foreach(schema IN LISTS F_SCHEMAS)
    get_filename_component(schema ${schema} ABSOLUTE)
    get_filename_component(name ${schema} NAME_WE)
    set(header ${out}/${name}_generated.h)
    add_custom_command(
      OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${FLATC_PROGRAM} --cpp --cpp-std c++17 --scoped-enums ${include_args} -o ${out} ${schema}
      DEPENDS ${schema} ${FLATC_PROGRAM}
      COMMENT "Compiling the FlatBuffers schema ${name}.fbs"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  target_sources(${F_TARGET} PRIVATE ${headers})
  if(F_PUBLIC)
    target_include_directories(${F_TARGET} SYSTEM PUBLIC ${out})
    target_link_libraries(${F_TARGET} PUBLIC glimmora_flatbuffers_runtime)
  else()
    target_include_directories(${F_TARGET} SYSTEM PRIVATE ${out})
    target_link_libraries(${F_TARGET} PRIVATE glimmora_flatbuffers_runtime)
  endif()
endfunction()
