# Layer 40: the elevator floor challenge beside the slot: the shaft teaser
# and its flag, the two-page help, the floor views with the car, the status panel, the choice
# buttons and the floor counter.
# Its manager lives in system_services (the push table and the event list
# call it); its reward teaser after the event lives with the games-list
# teasers in the lobby library.
glimmora_system_library(system_elevator LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/elevatorImages.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/components/floorButtonsComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/components/floorElevatorComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/components/floorLevelCounterComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/components/floorStatusComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/components/floorViewComponent.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_elevator)
