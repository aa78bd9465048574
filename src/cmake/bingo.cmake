# Feature library of the bingo event's screens: the card (and, with the
# overlay, the welcome and reward views). The manager stays in the service
# layer (src/view/events-v2/bingo/bingoManager.h) and reaches these screens
# only through the links of bingoViewLinks.h.
glimmora_system_library(system_bingo LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/components/bingoField.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_bingo)
