# Feature library of the briefcase deal game: each theme's game (the record,
# the service operations, the questions and the opening) and its screens.
# The push table, the teaser actions and the event registry reach the game
# through the global of src/manager/dealNoDealManager.h in the service layer.
glimmora_system_library(system_briefcase LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/BriefcaseGameRecord.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/components/chipAmount.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/components/suitcase.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/components/suitcaseOpen.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/components/winlist.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/components/winlistrow.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/dealnodealTheme.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/layer/chooselayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/layer/deallayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/layer/layerSlides.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/mainoverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/dealnodealmanager.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/introoverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/usermessageoverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/dond-halloween/dondhalloweenTheme.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/dond-winter/dondwinterTheme.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_briefcase)
