# Feature library of the in-game banners: the banner layer, the generic
# banner and its components. The queue (ingameNotificationManager) stays in
# the service layer, which the push table and every feature's banners call;
# the screen manager reaches the layer through BannerLayerHooks, installed
# at start-up.
glimmora_system_library(banners LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/components/bannerIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/components/imageEffects.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/components/priceIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/components/slotMachineIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/components/userAvatarIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/bannerMotion.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/boardgameEventNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/customBanner.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/customNotifications.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/dailyChallengeNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/goldRushInfoEventNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/leagueNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/lightSweepNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/multiWheelNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/roadToVegasNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/thermometerEventNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/tresureCardNewCardNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/customNotifications/vivudaDarNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/bannerSlot.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/ingameNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ingamenotification/notificationLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/genericlayer/overlay.cpp
    # the road to vegas's slot icon, which its info banner shows
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/component/slotIcon.cpp
    # the road to vegas' super teaser of the older event system, which shows
    # the stage's slot icon and task rows
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/zado2vizov-v2/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/zado2vizov-v2/registerLegacyTeasers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/component/row.cpp
    # the second generation's pack names and its challenge's task table
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/assets.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/faq.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/filter.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/list.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/map.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/mapspot.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/maptop.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/component/navigation.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/component/table.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/component/barStar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/component/topStars.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/challenge/challenge.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlays/restart.cpp
    # the main overlay and the screens before and after it
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/roadtovegasv2/screens.cpp
    # the league's rank banner
    ${PROJECT_SOURCE_DIR}/src/view/league/components/notification.cpp
    # the live-stream reminder of the scrapbook events
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/scrapbook-livestream/livestream-notification.cpp
    # the daily bonus calendar's live-draw reminder
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.cpp
    # the bank vault's live-show banner
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/liveShowNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/derby/notification.cpp
    # the chip insurance's payout banner
    ${PROJECT_SOURCE_DIR}/src/view/insurance/activationNotification.cpp
    # the treasure path's stage-complete banner
    ${PROJECT_SOURCE_DIR}/src/view/ftue/notification.cpp
    # the personal jackpot's winner banner
    ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/ui/win-notification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinrewards/spinRewardsBanner.cpp
    # the biggest-winner banner naming the ladder's next step
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/themes/notification.cpp
    # the briefcase game's new-case and all-cases banners
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/deal-or-no-deal/caseNotifications.cpp
    # the slot race's waiting, countdown and result banners
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-race/slotRaceBanner.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-race/raceCountDownNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-race/waitingForPlayersNotification.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-race/raceResultNotification.cpp
    # the golden-hour winner banner
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/winner-notification.cpp
    # the banner of an achievement whose reward waits
    ${PROJECT_SOURCE_DIR}/src/view/profile/components/achievementNotification.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES banners)
