# Feature library of the risky bar's screens: the in-game bar with its ladder
# and character, and the risk and reward overlays. Its manager is in the
# service layer, which the heartbeat and the push table call.
glimmora_system_library(system_riskybar LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/riskyBar/components/character.cpp
    ${PROJECT_SOURCE_DIR}/src/view/riskyBar/components/ladder.cpp
    ${PROJECT_SOURCE_DIR}/src/view/riskyBar/overlayFrame.cpp
    ${PROJECT_SOURCE_DIR}/src/view/riskyBar/registerRiskyBarScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/riskyBar/riskyBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/risky-bar/superteaser.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_riskybar)
