# tests of the in-game banners: the queue, the layer and the generic banner
# (pushes from the loopback server's socket, pictures and texts from the
# content server)
glimmora_add_test(NAME banners_test
  SOURCES
    shell/ShellTest.cpp
    banners/BannerQueueTest.cpp
    banners/CustomBannerTest.cpp
    banners/FeatureBannerTest.cpp
    banners/GenericBannerTest.cpp
    banners/GenericLayerTest.cpp
    banners/BetSizeGiftTest.cpp
    banners/LeagueBannerTest.cpp
    banners/LivestreamReminderTest.cpp
    banners/WorldCupLivestreamBannerTest.cpp
    banners/DbcLiveDrawBannerTest.cpp
    banners/DbcLiveDrawHookTest.cpp
    banners/SuperTeaserTest.cpp
    banners/SpinRewardsBannerTest.cpp
    banners/BigWinnerBannerTest.cpp
    banners/SlotRaceBannersTest.cpp
    banners/InsurancePushTest.cpp
    banners/PJPWinnerBannerTest.cpp
    banners/VaultLiveShowBannerTest.cpp
    banners/ThermometerManagerTest.cpp
  LIBS system_shell net_test_server content_test_server)
# The banners' pictures are drawn at build time.
add_dependencies(banners_test app_artwork)
