# Feature library of the spin-rewards and win-and-gain screens: the teasers,
# the help layer and the reward layer (the two banners are with the other
# feature banners in the banner library). Their managers are in the service
# layer, which the heartbeat and the push table call.
glimmora_system_library(system_spinrewards LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinrewards/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinrewards/helpteaser-overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinrewards/registerSpinRewardsScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/win-and-gain/win-overlay.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_spinrewards)
