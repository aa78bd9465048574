# Feature library of the bingo event's screens: the overlay with its
# welcome view, card and reward view, and the teasers beside the slot. The manager stays in the service
# layer (src/view/events-v2/bingo/bingoManager.h) and reaches these screens
# only through the links of bingoViewLinks.h.
glimmora_system_library(system_bingo LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/components/bingoButton.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/components/bingoField.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/components/rewardView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/components/welcomeView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/overlay.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_bingo)
