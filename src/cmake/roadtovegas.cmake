# Feature library of the road to vegas' first-generation windows: the
# journey jackpot window, the splash, the timeout notice and the lock
# screen. The journey manager they read is in the service layer (the push
# table calls it).
glimmora_system_library(system_roadtovegas LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/challenge.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/infoBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/jackpot.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/splash.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/stageButton.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_roadtovegas)
