# Feature library of the lobby: the top bar with its wallet displays, the
# side bar, the lobby's custom effects and the bottom bar with its entries
# (the stand-ins of other subsystems' entries at their module paths).
set(_lobby_sources
  # top bar
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/BigChipRain.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/MainBarClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/RealVuzidiMainBarClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/components/SpinsFillBar.cpp
  # side bar, custom effects and the links of the bars
  ${PROJECT_SOURCE_DIR}/src/view/ui/barFade.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/customEffects.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/linkLobbyBars.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/sidebar/sideBar.cpp
  # bottom bar
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/BottomBarClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/BottomBarEntry.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/ChallengesComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/HintBadgeClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/LeagueComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/MagicBonusComponent.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/MagicBonusV2ComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/MagicBonusV3ComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/RevarevTreasureComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/PiggyBankComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/roadtovegasv2Icon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/components/piggybankIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/components/bottombar-component.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/JourneyText.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/MapCardActive.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/MapCardLocked.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/MapEntry.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/help/overlayStart.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/map-selection.cpp
  ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/ui/bottombar-component.cpp
  # the slot launch, its scene and its overlays
  ${PROJECT_SOURCE_DIR}/src/manager/gamemanager/GameLaunch.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/gamemanager/ProviderParams.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/gamemanager/linkGameLaunch.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/minbet-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/freespins/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/slotnado/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/unlockGame/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/webview/JackpotBadge.cpp
  ${PROJECT_SOURCE_DIR}/src/view/webview/LoadingScreenGameIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/webview/webView.cpp
  # games list items: game icons, lock badge, free-spin display, list entries
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/CountingJackpotIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/GameIconBase.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/LobbyItemRegistry.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/freespinBadge.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIcon-v2.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIcon-realVuzidi.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/realmoneyinfo.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIconBigJackpot.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIconJackpot.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIconJackpotTolvane.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIconPrizepot.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/gameIconVipJackpot.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/jackpotIconKit.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/listCell.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/listEntries.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/lobbyListBuilder.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/lock.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/lockRule.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/registerLobbyItems.cpp
  # the lobby teaser displays and their pager
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/bigTeaserDisplay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/flipTeaserDisplay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/lobby/pager.cpp
  # the lobby carousel, the games-list teaser frame and the image teasers
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/GameListTeaserComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/ImageTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/LobbyCarouselFrame.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/LobbyTeaserComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/RecordTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/TeaserFrameLook.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/carnival2019-raffletime/nextRaffle.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/carnival2019-raffletime/GameListTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/registerLobbyTeasers.cpp
  # the bonus bazar's games-list cell
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bonusbazar/GameListTeaserClass.cpp
  # the calendar's world-event teaser, fed by the calendar through its source
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventLobbyTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.cpp
  # the calendar's donation teasers, fed by the calendar through their source
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/donation/DonationTeasers.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/qsb-click/QuickBuyTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/premiumshop-display/TrophyShopTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/starterpack-offer/StarterOfferTeaser.cpp
  # the floor challenge's reward after its end
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action-after/GameListTeaserClass.cpp
  # the treasure path's lobby and games-list teasers
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/ftue/FtueTeaser.cpp
  # the daily bonus calendar's new-door and raffle teasers
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.cpp
  # the shop tombola's games-list tile with the draw date
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/GameListTeaserClass.cpp
  # slot releases: the release list, the teasers' release block
  ${PROJECT_SOURCE_DIR}/src/manager/slotReleaseManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-release/SlotReleaseTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-release/helpteaser-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/slot-release/teaserContent.cpp
  # the main lobby scene and its games list
  ${PROJECT_SOURCE_DIR}/src/view/scenes/mainLobby.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/gameslist.cpp
  ${PROJECT_SOURCE_DIR}/src/view/lobby-favorite/overlay.cpp
  # the default event folder's screens
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/leaderboard-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/registerDefaultEventScreens.cpp
  # the main-bar teasers of the event folders
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/10spin/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/rapidrounds/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/risky-bar/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinpoints/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/wm2018/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/wm2018-ziverid/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/generic-collect/MainBarTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/registerMainBarTeasers.cpp
  # the feature panels beside the slot
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/level-vezevid/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/ScrapbookTaskPanel.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/oktoberfest2018/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/oktoberfest2018/helpteaser-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scrapbook/oktoberfest2018-sb/intro.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scrapbook/ScrapbookHelpOverlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/carnival2019/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/carnival2019/helpteaser-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/wm2018/helpteaser-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/IngameFlask.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/ramses-bug/GameViewTeaserClass.cpp
  # the panels beside the slot of the feature folders
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/revarevs-treasure/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/ftue/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/jackpotJourney/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/event-display.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/mapViewComp.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/components/map.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/components/node.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/subviews/JourneyViewKit.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/subviews/sideViews.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/subviews/smallTaskView.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/subviews/taskView.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/layers/end-journey.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/generic-collect/GameViewTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/registerSlotFeatureTeasers.cpp
  # the biggest-win overlay, opened by a push
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/are-you-a-big-winner/BiggestWinOverlay.cpp
  # the bank vault's games-list and in-game teasers and flag
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/GameListTeaserClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/GameViewTeaserClass.cpp
)
glimmora_system_library(lobby LAYER 40 SOURCES ${_lobby_sources} LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES lobby)
unset(_lobby_sources)
