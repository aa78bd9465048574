# Feature library of the slot jackpots: the jackpot bet choice before a slot
# game (the bet overlays, their bet frames, buttons and jackpot display) and
# the joker jackpot's confirmation. The jackpot wheel's manager stays in the
# service layer, which hands it the heartbeat's and the pushes' records and
# reaches these screens by their module paths.
set(_jackpotwheel_sources
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/components/jackpotDisplay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/info.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/unlock-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/win-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/winScene.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot/info.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot/jackpot.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot/legacyKit.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/bet-overlay-joker.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/bet-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/BetButtonMotion.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/BetLayerRecord.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/chooseBetLayer.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/gameThumbnail.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotInfoList.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotInfoListItem.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotBetDisplay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotBetDisplayCounter.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotBetLayerButton.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotBetLayerJokerBuyButton.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/jackpotwheelcollect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/components/wheelEffects.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/confirm.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/info-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/overlay.cpp
)
glimmora_system_library(jackpotwheel LAYER 40 SOURCES ${_jackpotwheel_sources} LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES jackpotwheel)
unset(_jackpotwheel_sources)
