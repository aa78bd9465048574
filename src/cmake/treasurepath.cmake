# Feature library of the treasure path's map pieces: the stages, the chests
# and the info bubbles. The manager is in the service layer (the push table
# and the teasers call it); the remote-picture frame and the game icon are
# in the screens layer (the teaser beside the slot shows the icon).
glimmora_system_library(system_treasurepath LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/chest.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/infoBubble.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/stageComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/map.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/pathComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/components/progressBox.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/cardPack.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/jokerLayers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/scrollLayers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/treasureCardsInfoOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ftue/overlays/unpackingLayerOverlay.cpp
    # the treasure card that the unpacking layer deals
    ${PROJECT_SOURCE_DIR}/src/view/treasurecards/components/collectioncard.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_treasurepath)
