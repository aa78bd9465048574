# Feature library of the easter rabbit race: the strip with its rabbit and the
# win layer.
glimmora_system_library(system_easter LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/easter/coins.cpp
    ${PROJECT_SOURCE_DIR}/src/view/easter/easter.cpp
    ${PROJECT_SOURCE_DIR}/src/view/easter/rabbit.cpp
    ${PROJECT_SOURCE_DIR}/src/view/easter/win.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_easter)
