# Layer system_services: the player's stores and the services around them
# (player state, server connection and heartbeat, push sockets and the push
# table, screen frame, device services, remote content, the kit globals).
# These managers call each other through their global holders, so they form
# one library. The feature managers they hand data to and the screens they
# open directly live here or below; anything higher is reached through the
# overlay registry or a link set at start-up (FrameLinks, LoginLinks).
set(_services_sources
  # components and effects
  ${PROJECT_SOURCE_DIR}/src/view/ui/generic_message.cpp
  # device services
  ${PROJECT_SOURCE_DIR}/src/manager/analyticsManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/appsflyerManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/notificationManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/deviceConfigManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/firebaseManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/stateChangeManager.cpp
  ${PROJECT_SOURCE_DIR}/src/native/nativeLibs.cpp
  ${PROJECT_SOURCE_DIR}/src/native/nativeUIController.cpp
  # edition themes
  ${PROJECT_SOURCE_DIR}/src/manager/themeManager.cpp
  # feature asset packs and sound
  ${PROJECT_SOURCE_DIR}/src/manager/assetFeatureLoadManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/assetpacks/PackStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/soundManager.cpp
  # feature owners and the push table
  ${PROJECT_SOURCE_DIR}/src/manager/match3Manager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/piggyBankManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/piggybank/PiggyBankLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/view/premiumshop/manager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/seasonEventManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/jackpotJourneyManager2.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-journey/journeyRecords.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpotwheel/jackpotWheelManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/apiSessionCall.cpp
  ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/PJPData.cpp
  ${PROJECT_SOURCE_DIR}/src/view/jackpot-v2/jackpotManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/PJPManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/PJPLeaderBoardManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/revarevsTreasureManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/revarevsTreasureServices.cpp
  ${PROJECT_SOURCE_DIR}/src/view/updatereminder/updateReminder.cpp
  # the links out of the app, also the update reminder's road to the store
  ${PROJECT_SOURCE_DIR}/src/manager/teasermanager/OutsideLinks.cpp
  # the board game: its controller, which the push table and the event
  # registry start, and the board setups it reads
  ${PROJECT_SOURCE_DIR}/src/manager/boardgameManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/boardgame/config/BoardSetup.cpp
  ${PROJECT_SOURCE_DIR}/src/view/boardgame/config/boardsetup_easter19.cpp
  ${PROJECT_SOURCE_DIR}/src/view/boardgame/config/boardsetup_treasurehunt.cpp
  ${PROJECT_SOURCE_DIR}/src/view/boardgame/config/boardsetup_xmas18.cpp
  # live-event registry and the feature controllers its events start
  ${PROJECT_SOURCE_DIR}/src/manager/eventManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/EventLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/EventLookups.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/EventRecords.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/ManagerKeys.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dealNoDealManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/SyntheticEvent.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/eventmanager/SyntheticEvents.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/theBallManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/bankVaultManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/bankVaultQueries.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/bingoManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo/bingoRecord.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/bonusbazar/bonusBazarManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/rivozadiravi2-service.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/competition-frames.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario-config.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/scrapbook-livestream/timingManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/spincup/spincupManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/wm2018-ziverid/ziveridManager.cpp
  # the elevator floor challenge: its level record, services and pushes
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/elevatorLevelRecord.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/elevator-action/elevatorManager.cpp
  # the shop tombola: its tickets, draw and figures, the teasers it gives
  # the event list and its screens by module path
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/shopTombolaManager.cpp
  # the biggest-winner ladder: its data, pushes and claim; its screens open
  # by module path from the system_biggestwinner library and the banners
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/biggest-winner/bigWinnerManager.cpp
  # the golden-hour raffles: the day's list, the player's tickets, the
  # countdown to each draw and the winner banner; its screens open by path
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/goldenHourManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/golden-hour/goldenHourFolders.cpp
  # the scrapbook collection: its service calls, slug table, screens by
  # module path and the fly animations the pushes and the briefcase games play
  ${PROJECT_SOURCE_DIR}/src/manager/scrapbookEventManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/scrapbook/ScrapbookScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/scrapbook/ScrapbookSlugs.cpp
  # player state, settings and texts
  ${PROJECT_SOURCE_DIR}/src/manager/FeatureConfigManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/adManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dailyChallengesManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/admanager/AdLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/admanager/Interstitials.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dataManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/EditionIdentity.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/GameListStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/HeldValuesStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/LocalSettingsStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/PlayerStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/ServerConfigStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/inventoryManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/leagueManager.cpp
  # the league records the league manager holds
  ${PROJECT_SOURCE_DIR}/src/data/vo/league/LeagueRecordFields.cpp
  ${PROJECT_SOURCE_DIR}/src/data/vo/league/LeagueRecords.cpp
  ${PROJECT_SOURCE_DIR}/src/data/vo/league/UnusedLeagueRecords.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/leaguemanager/LeagueLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/leaguemanager/LegacyLeague.cpp
  # the loyalty ranks, which the heartbeat and the push table feed
  ${PROJECT_SOURCE_DIR}/src/manager/loyaltyManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/loyaltymanager/LoyaltyLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/loyaltymanager/LoyaltyTables.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localization/TextLookup.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localizationManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/magicBonusManager.cpp
  # the multiplier wheel, which the push table feeds; the store is reached through its links
  ${PROJECT_SOURCE_DIR}/src/manager/multiWheelManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/multiwheel/MultiWheelLinks.cpp
  # push sockets
  ${PROJECT_SOURCE_DIR}/src/manager/connection/bonusCollection.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/casinoNeighbours.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/casinoSocket.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/standInServices.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushBanners.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushRoundUpdate.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushRowsEvents.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushRowsPlayer.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushRules.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushTable.cpp
  ${PROJECT_SOURCE_DIR}/src/socket/SocketIOClass.cpp
  ${PROJECT_SOURCE_DIR}/src/socket/SocketServiceClass.cpp
  ${PROJECT_SOURCE_DIR}/src/socket/ChannelIntents.cpp
  ${PROJECT_SOURCE_DIR}/src/socket/eventSocketAddress.cpp
  # remote content
  ${PROJECT_SOURCE_DIR}/src/manager/cdnManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistant/PersistentFileDownload.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistantManager.cpp
  # screen frame
  ${PROJECT_SOURCE_DIR}/src/manager/uiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiBlockers.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiOverlays.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiSplash.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/gameManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/webViewManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/betsize/maxBetManiaManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/factory/base-overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/weblayer/webLayer.cpp
  # server connection
  ${PROJECT_SOURCE_DIR}/src/manager/apiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/AlertRetry.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/FeatureOperations.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ChangeNotification.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/LoginLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/Heartbeat.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/HeartbeatReply.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/HeartbeatUpdate.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/Operation.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceOperations.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceAlerts.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceRequestCore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceWire.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/SpendCalls.cpp
  # shop data and store product ids (the heartbeat and the service operations
  # call the shop; it reaches the store back ends through StoreLinks)
  ${PROJECT_SOURCE_DIR}/src/manager/shopManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/shopmanager/StoreLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/shopmanager/paymentBar.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/storehelper/productIds.cpp
  # start-up, login and app shell
  ${PROJECT_SOURCE_DIR}/src/manager/appSwitchManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/mobileToWebManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/switch/switchLayer.cpp
  ${PROJECT_SOURCE_DIR}/src/view/switch/updateBlocker.cpp
  # view kit
  ${PROJECT_SOURCE_DIR}/src/manager/assetManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/assetManager/RemoteFiles.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/Globals.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/Interface.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/NumberKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/RemoteSourceImage.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/RowPictures.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/EvenRowList.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/TableKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/AddressRule.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/TextKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/TimeKit.cpp
  # achievements, which the push table and the start-up's background loads call
  ${PROJECT_SOURCE_DIR}/src/data/vo/AchievementVO.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/achievementManager.cpp
  # chip insurance, which the push table and the screen manager call
  ${PROJECT_SOURCE_DIR}/src/view/insurance/InsuranceLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/view/insurance/insuranceManager.cpp
  # offers: the offer blocks, the server offer pages and the native offer data
  ${PROJECT_SOURCE_DIR}/src/manager/offerManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/offerParserManager.cpp
  # the scratch cards: the push table opens them once the spin target is reached
  ${PROJECT_SOURCE_DIR}/src/manager/magicCardManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiMagicCards.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/spinManager.cpp
  # the welcome wheel: it opens its overlay and books through the connection
  ${PROJECT_SOURCE_DIR}/src/manager/welcomeWheelManager.cpp
  # the treasure path: its state the push table and teasers read, its
  # services and the openings of its screen and banner
  ${PROJECT_SOURCE_DIR}/src/manager/ftueManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/ftuemanager/FtueServices.cpp
  # road to vegas, first generation: the journey record the push table feeds
  ${PROJECT_SOURCE_DIR}/src/manager/journeyManager.cpp
  # road to vegas, second generation: the journey state the push table and
  # the level-up feed, its services and the feature's entry
  ${PROJECT_SOURCE_DIR}/src/manager/roadToVegasManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/roadtovegas/RoadToVegasLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/roadtovegas/RoadToVegasLookups.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/roadtovegas/RoadToVegasQueries.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/roadtovegas/RoadToVegasRanking.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/roadtovegas/RoadToVegasServices.cpp
  # risky bar: the heartbeat and the push table feed its record; its bar and
  # overlays are screens of their own library
  ${PROJECT_SOURCE_DIR}/src/manager/riskyBarManager.cpp
  # the real-money lobby of the Zentrix edition and its cashier's services;
  # the heartbeat, the event list and the screen manager ask it
  ${PROJECT_SOURCE_DIR}/src/manager/realVuzidiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/realvuzidi/MoneyExchange.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/realvuzidi/RealVuzidiCashier.cpp
  # treasure cards, switched off: the card data packages bring, the getters
  # and the reset at logout; its loads go through the connection
  ${PROJECT_SOURCE_DIR}/src/manager/treasureCardManager.cpp
  # the temperature lottery: the record the push loads, its reload, banner,
  # lookups and service calls
  ${PROJECT_SOURCE_DIR}/src/manager/thermometerEventManager.cpp
  # spin rewards and win-and-gain: the heartbeat and the push table feed them
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/spinrewards/spinRewardEventManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/win-and-gain/winAndGainManager.cpp
)
glimmora_system_library(system_services LAYER 20 SOURCES ${_services_sources} LINKS system_base engine)
# the team competition's socket frames
glimmora_flatbuffers(TARGET system_services
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
unset(_services_sources)
