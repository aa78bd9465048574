# Feature library of the daily challenges' screens. The manager they read is
# in the service layer, which the push table calls.
glimmora_system_library(system_dailychallenges LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/congrats.cpp
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/overlayV2.cpp
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/overviewKit.cpp
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/slotReel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/dailychallenges/slotReels.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_dailychallenges)
