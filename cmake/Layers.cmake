# Layered libraries of the system.
#
#   glimmora_system_library(<name> LAYER <n> SOURCES <files...> LINKS <libs...>)
#
# makes library <name> at layer <n> (a number: higher layers may link lower
# ones only). The engine is layer 0 and the app's own targets layer 60, but
# the script runner, 61, above the picture checks it calls.
# glimmora_check_layers() runs once at the end of the configuration and fails
# it when a layered target links a layered target of its own or a higher
# layer.
function(glimmora_system_library name)
  cmake_parse_arguments(L "" "LAYER" "SOURCES;LINKS" ${ARGN})
  add_library(${name} ${L_SOURCES})
  set_property(TARGET ${name} PROPERTY GLIMMORA_LAYER ${L_LAYER})
  set_property(GLOBAL APPEND PROPERTY GLIMMORA_LAYERED_TARGETS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINKS}
    PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)
endfunction()

function(glimmora_set_layer name layer)
  set_property(TARGET ${name} PROPERTY GLIMMORA_LAYER ${layer})
  set_property(GLOBAL APPEND PROPERTY GLIMMORA_LAYERED_TARGETS ${name})
endfunction()

function(glimmora_check_layers)
  get_property(targets GLOBAL PROPERTY GLIMMORA_LAYERED_TARGETS)
  set(faults "")
  foreach(target IN LISTS targets)
    get_target_property(layer ${target} GLIMMORA_LAYER)
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS direct interface)
      if(NOT TARGET "${dep}")
        continue()
      endif()
      get_target_property(dep_layer ${dep} GLIMMORA_LAYER)
      if(dep_layer MATCHES "^[0-9]+$" AND NOT dep_layer LESS layer)
        list(APPEND faults "${target} (layer ${layer}) links ${dep} (layer ${dep_layer})")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Libraries link their own or a higher layer:\n  ${text}")
  endif()
endfunction()
