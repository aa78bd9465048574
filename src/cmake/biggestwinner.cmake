# Feature library of the biggest-winner ladder's screens: the win layer of
# each theme, the overview with its step table and the olymp climb-down
# notice, and the panels and flags beside the slot with the progress ring.
# The manager lives in the service layer (the push table, the event registry
# and the teaser actions call it) and opens these screens by module path.
glimmora_system_library(system_biggestwinner LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/registerBigWinnerScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/winLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/winOverview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/climbDownLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/layerComponents/tableComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/progressRing.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner-inferno/GameViewTeaserClass.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_biggestwinner)
