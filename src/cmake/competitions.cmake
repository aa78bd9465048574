# Feature library of the team competitions: the scenarios' views.
glimmora_system_library(competitions LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.cpp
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
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/LowPlayerRowClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/PlayerRowBaseClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/RoundViews.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ShopButtonClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ViewBaseClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/WaitingViews.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/help-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/shop-info-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/win-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/spincup/spinCupRounds.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES competitions)
