# Feature library of the match-three card's screens (both variants). Its
# manager stays in the service layer, which the heartbeat, the inventory and
# the casino start call; it opens these screens by their module paths.
glimmora_system_library(matchthree LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/match3/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/match3/result.cpp
    ${PROJECT_SOURCE_DIR}/src/view/match3/tutorial.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES matchthree)
