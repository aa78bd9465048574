# tests of the live-event registry: the rebuild from heartbeat replies, the
# lookups, the manager keys and the event asset check
glimmora_add_test(NAME live_events_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    events/EventRebuildTest.cpp
    events/EventRegistryTest.cpp
    events/EventLookupsTest.cpp
    events/TeaserActionsTest.cpp
    events/TeaserClassesTest.cpp
    events/GameViewTeasersTest.cpp
    events/SlotFeatureTeasersTest.cpp
    events/MainBarTeasersTest.cpp
    events/MainBarMembersTest.cpp
    events/LevelGoalTeaserTest.cpp
    events/ScrapbookBoardTeaserTest.cpp
    events/BugCollectionTeaserTest.cpp
    events/LeaderboardTest.cpp
    events/DailyChallengesTest.cpp
    events/SpinRewardsTest.cpp
    events/SpinRewardsTeaserTest.cpp
    events/BoardgameManagerTest.cpp
    events/BoardTeasersTest.cpp
    events/BriefcaseGameTest.cpp
    events/BriefcaseWinListTest.cpp
    events/BriefcaseCasesTest.cpp
  LIBS system_shell net_test_server)
