# Feature library of the golden-hour raffles' screens: the raffle overlay
# with its card carousel, the two-page help and the
# teaser and flag beside the running slot (the winner banner is with the
# other banners). The manager is in the
# service layer (the push table, the event list and the teaser actions call
# it); it opens these screens by their module paths.
glimmora_system_library(system_goldenhour LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/registerGoldenHourScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/components/raffleListComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/components/raffleComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/components/raffleComponents/cardText.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentTop.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/components/raffleComponents/raffleComponentBottom.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_goldenhour)
