# Feature library of the scrapbook collection's screens: the collection
# overlay, the winners and live raffle screens of each edition and the games
# offer. The manager that opens them by module path is in the service layer.
glimmora_system_library(system_scrapbook LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/em-offer/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/scrapbook/scrapbookAlbum.cpp
    ${PROJECT_SOURCE_DIR}/src/view/scrapbook/scrapbookNumbers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/scrapbook/scrapbookPanel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/scrapbook/scrapbookScreens.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_scrapbook)
