# Feature library of the team competitions: the scenarios' views.
glimmora_system_library(competitions LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2-pacman/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/help-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario-displays.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/bonuscollect.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceplace.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceround.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/event-display.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/flag-event-display.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/Gem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/PlayerAvatar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/StatusBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/ViewClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/maze.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundEndViewClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundViewClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/WaitingViews.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES competitions)
