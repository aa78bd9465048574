# Feature library of the loyalty ranks: the view components of the loyalty
# screens (card, progress block, benefit table, gift and benefit icons, the
# bubbles, the offer deal and the package icon). The manager they read is in
# the service layer, which the heartbeat and the push table feed.
glimmora_system_library(system_loyalty LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/cakeday/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/benefitValue.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/loyaltyCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/loyaltyList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/loyaltyOffer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/loyaltyProgress.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/loyaltyText.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/offerPackageIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/paticleEffect.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/rewardIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/components/statusIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/giftOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/giftOverlayBase.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/monthlyGiftOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/offerOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/registerLoyaltyScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/screenKit.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/statusUpOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/views/helpview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/views/infoview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/views/loyaltyTab.cpp
    ${PROJECT_SOURCE_DIR}/src/view/loyalty/views/stateview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/otherProfile.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/profileText.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/achievementElement.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/avatar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/pjpElement.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/twoStatesButton.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/userStatDisplay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/tabs/achievementsTab.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/tabs/friendsTab.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/tabs/pjpTab.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/tabs/profileTab.cpp
    ${PROJECT_SOURCE_DIR}/src/view/profile/tabs/profileTabBase.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_loyalty)
