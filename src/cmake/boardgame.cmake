# Feature library of the board game's screens: the board, its layers and its
# teasers. The controller and the board setups it reads are in the service
# layer, which the push table and the event registry call.
glimmora_system_library(system_boardgame LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/BoardPiece.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/boardOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/decoration.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/dices.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/field.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/interactionBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/token.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/elements/treasure.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/misc/boardRewardIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/misc/helpButton.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/misc/infoBubble.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/overlays/buyDiceForJoker.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/overlays/helpLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/overlays/nextRoundLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/overlays/winDicePrizeLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/overlays/winTreasurePrizeLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boardgame/registerBoardgameScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/boardgame/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/boardgame-treasurehunt/fillbar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/boardgame-treasurehunt/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/boardgame-treasurehunt/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/boardgame-treasurehunt/registerLegacyTeasers.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_boardgame)
