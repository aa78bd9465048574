# tests of the loyalty ranks: the manager against the test server and the
# scripted store, and the loyalty view components
glimmora_add_test(NAME loyalty_test
  SOURCES
    manager/connection/ServiceTest.cpp
    loyalty/LoyaltyTest.cpp
    loyalty/LoyaltyManagerTest.cpp
    loyalty/LoyaltyViewsTest.cpp
    loyalty/LoyaltyScreensTest.cpp
    loyalty/LoyaltyOverviewTest.cpp
    loyalty/LoyaltyStatusUpTest.cpp
    loyalty/LoyaltyOfferOverlayTest.cpp
    loyalty/LoyaltyGiftOverlayTest.cpp
    loyalty/CakeDayOverlayTest.cpp
    loyalty/AchievementsTest.cpp
    loyalty/ProfileTest.cpp
  LIBS system_shell net_test_server)
# tests of the level-up screens: level-ups pushed from the loopback server's
# socket, services and the event star from the content server
glimmora_add_test(NAME levelup_test
  SOURCES
    shell/ShellTest.cpp
    levelup/LevelUpTest.cpp
    levelup/LevelUpOverlayTest.cpp
    levelup/LevelUpVariantsTest.cpp
  LIBS system_shell net_test_server content_test_server)
add_dependencies(levelup_test app_artwork)
