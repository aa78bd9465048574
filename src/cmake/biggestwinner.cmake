# Feature library of the biggest-winner ladder's screens: the win layer of
# each theme (and later the overview, tables and teasers). The manager lives
# in the service layer (the push table, the event registry and the teaser
# actions call it) and opens these screens by module path.
glimmora_system_library(system_biggestwinner LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/registerBigWinnerScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/winLayer.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_biggestwinner)
