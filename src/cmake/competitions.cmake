# Feature library of the team competitions: the scenarios' views.
glimmora_system_library(competitions LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/GameViewMiniTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario-displays.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/bonuscollect.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceplace.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceround.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racestate.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/bet.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/countdown.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/paid.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/statelayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/event-display.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Horse.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Podest.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/SummaryLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TeamSummaryLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/win-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/flagbonusbar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceflag.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racestatelights.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/event-display.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/win-ladder-overlay.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES competitions)
