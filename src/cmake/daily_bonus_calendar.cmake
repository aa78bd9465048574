# Feature library of the daily bonus calendar: the records, protocol and
# state core every calendar generation shares, the spring edition and the
# managers of the winter and first-generation editions. The
# services reach it only through the global dbcManager of the lower layer,
# which the start-up fills by registering each generation's manager key.
glimmora_system_library(system_dbc LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarBroadcasts.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarEconomy.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarModules.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarOpening.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarProtocol.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarQueries.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-core/CalendarState.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-xmas19/overlay/WinterOverlayEdition.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterDoorScene.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterBackground.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/dbcManager.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/ClassicViewModules.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/HalloweenModules.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/overlay/ClassicOverlayEdition.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/HalloweenBackground.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinContent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinPositions.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/GameViewTeaserClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/CalendarWelcomeLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/CalendarInfoLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/CalendarFlag.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Decoration.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/FAQScrollListClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/LayerDeco.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/components/theme/WalletCounter.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/worldevent/TargetReward.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventPage.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventRequests.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/VideoStreamOverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/help/theme/HelpOverlayClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlay/OverlayOptions.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryUpgradeOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/overlays/rewards/RewardShow.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_dbc)
