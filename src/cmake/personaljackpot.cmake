# Feature library of the personal jackpot's screens: the collection, the help
# pages and the lucky-number notices, and the leaderboard event's list and win
# overlays. The manager they read is in the service
# layer, which the heartbeat, the push table and the casino start call; it
# opens these screens by their module paths.
set(_pjp ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots)
glimmora_system_library(personaljackpot LAYER 40
  SOURCES
    ${_pjp}/overlays/collection/components/Number.cpp
    ${_pjp}/overlays/collection/components/Panels.cpp
    ${_pjp}/overlays/collection/overlay.cpp
    ${_pjp}/overlays/info/FAQScrollComponent.cpp
    ${_pjp}/overlays/info/faq.cpp
    ${_pjp}/overlays/info/overlay.cpp
    ${_pjp}/overlays/new-number.cpp
    ${_pjp}/overlays/no-numbers.cpp
    ${_pjp}/overlays/all-numbers.cpp
    ${_pjp}/overlays/exchange.cpp
    ${_pjp}/overlays/registerOverlays.cpp
    ${_pjp}/overlays/wheel/components/WheelMath.cpp
    ${_pjp}/overlays/wheel/components/Layers.cpp
    ${_pjp}/overlays/wheel/components/Panels.cpp
    ${_pjp}/overlays/wheel/components/Wheel.cpp
    ${_pjp}/overlays/wheel/components/WheelGlow.cpp
    ${_pjp}/overlays/wheel/overlay.cpp
    ${_pjp}/overlays/win-chips/overlay.cpp
    ${_pjp}/overlays/win-money/components/Form.cpp
    ${_pjp}/overlays/win-money/overlay.cpp
    ${_pjp}/ui/featurebar-component.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/components/Leaderboard2.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/components/GoalRows.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/components/RewardTiles.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/components/GameView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/winOverlays.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/info-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/personal-jackpots-leaderboard/GameViewTeaserClass.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES personaljackpot)
unset(_pjp)
