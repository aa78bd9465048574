# Feature library of the ball-drop game's board: the overlay, the board with
# its glyph strips, side doors and start screen,
# the normal and the risk game with the drop replay, and the win layer. The manager lives in the
# service layer (the event registry, the teaser actions and the banner call
# it) and opens the board by module path.
glimmora_system_library(system_balldrop LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/dropReplay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/normalGame.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/prizeLine.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/riskGame.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/startScreen.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/are-you-a-big-winner/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/vivudadar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/winLayer.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_balldrop)
