# Feature library of the bonus bazar's screens: the overlay with its reward
# tiles and received screen, and the panel and flag beside the slot. The
# manager is in the service layer (the event registry and the teaser actions
# call it); the games-list cell is a member of the lobby's image teasers.
glimmora_system_library(system_bonusbazar LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/bonusbazar/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bonusbazar/registerBonusBazarScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bonusbazar/rewardTexts.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bonusbazar/GameViewTeaserClass.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_bonusbazar)
