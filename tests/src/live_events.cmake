# tests of the live-event registry: the rebuild from heartbeat replies, the
# lookups, the manager keys and the event asset check, and the teasers of the
# current event generation
glimmora_add_test(NAME live_events_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/EventRebuildTest.cpp
    events/EventRegistryTest.cpp
    events/EventLookupsTest.cpp
    events/RiskyBarManagerTest.cpp
    events/RiskyBarViewsTest.cpp
    events/JackpotJourneyManagerTest.cpp
    events/RevarevsTreasureManagerTest.cpp
    events/TeaserActionsTest.cpp
    events/TeaserClassesTest.cpp
    events/GameViewTeasersTest.cpp
    events/SlotFeatureTeasersTest.cpp
    events/MainBarTeasersTest.cpp
    events/MainBarMembersTest.cpp
    events/LevelGoalTeaserTest.cpp
    events/ScrapbookBoardTeaserTest.cpp
    events/ScrapbookEventViewsTest.cpp
    events/BugCollectionTeaserTest.cpp
    events/LeaderboardTest.cpp
    events/DailyChallengesTest.cpp
    events/SpinRewardsTest.cpp
    events/SpinRewardsTeaserTest.cpp
    events/WinAndGainLayerTest.cpp
  LIBS system_shell net_test_server)
# the older generation's overlays and teasers and the temperature lottery's
# overview and teasers
glimmora_add_test(NAME legacy_teasers_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/LegacyOverlaysTest.cpp
    events/LegacyTeasersTest.cpp
    events/LegacyTopTeasersTest.cpp
    events/UnlockVipTeasersTest.cpp
    events/LegacyTopteaserTilesTest.cpp
    events/ThermometerOverviewTest.cpp
    events/ThermometerTeasersTest.cpp
  LIBS system_shell net_test_server)
# the event games' views: the board game, the briefcase, the slot race, the
# horse race, the gold rush's help and the pac-man panel
glimmora_add_test(NAME event_games_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    socket/SocketTestBase.cpp
    events/BoardgameManagerTest.cpp
    events/BoardTeasersTest.cpp
    boardgame/BoardViewsTest.cpp
    boardgame/BoardOverlayTest.cpp
    events/BriefcaseGameTest.cpp
    events/BriefcaseWinListTest.cpp
    events/BriefcaseCasesTest.cpp
    events/SlotRaceTrackTest.cpp
    events/SlotRaceListTest.cpp
    events/DerbyTrackTest.cpp
    events/DerbyListTest.cpp
    events/DerbyHelpTest.cpp
    events/GoldRushHelpTest.cpp
    events/PacManHelpTest.cpp
    events/PacManDisplayTest.cpp
    events/BriefcaseTeasersTest.cpp
  LIBS system_shell net_test_server)
# the scrapbook collection against the test server: its loading, queries,
# parts updates and operations, the event palette it selects, its screens by
# pack and module path, and the fly animations with the fake plug-in
glimmora_add_test(NAME scrapbook_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/ScrapbookEventManagerTest.cpp
    events/ScrapbookScreensTest.cpp
    events/ScrapbookPaletteTest.cpp
  LIBS system_shell net_test_server)
# the journey's overlays with their pack installed, apart from the tests of
# a journey pack that fails to load
glimmora_add_test(NAME jackpot_journey_views_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    remote/FakePictures.cpp
    events/JackpotJourneyViewsTest.cpp
    events/JackpotJourneyPanelTest.cpp
  LIBS system_shell net_test_server)
# the board's views drawn from the test server's board pack
glimmora_add_test(NAME board_pictures_test
  SOURCES
    shell/ShellTest.cpp
    boardgame/BoardPicturesTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(board_pictures_test app_artwork content_artwork)
# the winter briefcase door drawn from the test server's winter pack
glimmora_add_test(NAME briefcase_pictures_test
  SOURCES
    shell/ShellTest.cpp
    events/BriefcasePicturesTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(briefcase_pictures_test app_artwork drawn_packs)
# the treasure chest's screen on the virtual clock, with the app's pictures
glimmora_add_test(NAME revarevs_treasure_views_test
  SOURCES
    shell/ShellTest.cpp
    events/RevarevsTreasureViewsTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(revarevs_treasure_views_test app_artwork content_artwork)
# the spin cup's display, views and overlays against the test server, fed
# competition frames built with the schema
glimmora_add_test(NAME spin_cup_test
  SOURCES
    socket/SocketTestBase.cpp
    competition/CompetitionFrames.cpp
    competition/SpinCupTest.cpp
    competition/SpinCupDisplayTest.cpp
    competition/SpinCupRoundTest.cpp
    remote/FakePictures.cpp
    competition/SpinCupOverlaysTest.cpp
  LIBS system_shell net_test_server)
glimmora_flatbuffers(TARGET spin_cup_test
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
# the channel slot race against the test server: preparation, race channel,
# join simulation, finish, layers, markers and the slot scene's hook
glimmora_add_test(NAME channel_slot_race_test
  SOURCES
    socket/SocketTestBase.cpp
    channelrace/ChannelRaceFixture.cpp
    channelrace/SlotRaceTest.cpp
  LIBS system_shell net_test_server)
# the ball-drop game's manager against the test server, its board and its
# games on the virtual clock
glimmora_add_test(NAME ball_drop_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/BallDropManagerTest.cpp
    events/BallDropBoardTest.cpp
    events/BallDropGamesTest.cpp
  LIBS system_shell net_test_server)
add_dependencies(ball_drop_test app_artwork)
# the ball-drop board drawn from the test server's pack
glimmora_add_test(NAME ball_drop_pictures_test
  SOURCES
    shell/ShellTest.cpp
    events/BallDropPicturesTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(ball_drop_pictures_test app_artwork testserver_packs)
# the channel-competition core on the race socket; the horse race's records
# and its race service against the test server:
# the start roads, the channel intents, the result, the banner, a logout
glimmora_add_test(NAME derby_service_test
  SOURCES
    socket/SocketTestBase.cpp
    channelrace/ChannelRaceFixture.cpp
    channelrace/ChannelCompetitionTest.cpp
    channelrace/DerbyServiceTest.cpp
  LIBS system_shell net_test_server fmt::fmt)
# the gold rush's records and its race service against the test server:
# the start roads, the match, the boost, the finish, the next round, a logout;
# its layers, race frame and the standalone competition socket
glimmora_add_test(NAME gold_rush_service_test
  SOURCES
    socket/SocketTestBase.cpp
    channelrace/ChannelRaceFixture.cpp
    channelrace/GoldRushServiceTest.cpp
    channelrace/GoldRushMatchArrivalsTest.cpp
    channelrace/GoldRushViewsTest.cpp
    channelrace/GoldRushResultTest.cpp
  LIBS system_shell net_test_server fmt::fmt)
# the feature cards of the older super teasers on the test host, and the
# seasonal scrapbook cards with the confetti cannon they fire
glimmora_add_test(NAME feature_superteasers_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/FeatureSuperteasersTest.cpp
    events/ConfettiCannonTest.cpp
    events/ScrapbookSuperteasersTest.cpp
  LIBS system_shell net_test_server)
add_dependencies(feature_superteasers_test app_artwork)
glimmora_add_test(NAME scrapbook_intro_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/ScrapbookIntroTest.cpp
  LIBS system_shell net_test_server)
glimmora_add_test(NAME teaser_data_intro_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/TeaserDataIntroTest.cpp
  LIBS system_shell net_test_server)
