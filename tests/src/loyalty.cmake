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
  LIBS system_shell net_test_server)
