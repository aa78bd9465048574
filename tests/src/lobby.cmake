# tests of the lobby's bars: top bar, wallet displays, side bar, custom
# effects, bottom bar and its entries
glimmora_add_test(NAME lobby_bars_test
  SOURCES
    shell/ShellTest.cpp
    lobby/TopBarTest.cpp
    lobby/BottomBarTest.cpp
    lobby/PiggyBankBarTest.cpp
    lobby/GameLaunchTest.cpp
    lobby/SlotRoomTest.cpp
    lobby/BetSizeSelectionTest.cpp
    lobby/GameRulesTest.cpp
    lobby/LobbyItemsTest.cpp
    lobby/LeaderboardPictureTest.cpp
    lobby/JackpotIconsTest.cpp
    lobby/LobbyTeasersTest.cpp
    lobby/TeaserDisplaysTest.cpp
    lobby/CalendarTeasersTest.cpp
    lobby/ShopTombolaTileTest.cpp
    lobby/WorldEventTeaserTest.cpp
    lobby/DonationTeasersTest.cpp
    lobby/LobbyListTest.cpp
    lobby/MainLobbyTest.cpp
    lobby/LobbyOverlaysTest.cpp
    lobby/DailyOverviewTest.cpp
    jackpotwheel/JackpotWheelManagerTest.cpp
    jackpotwheel/BetOverlayTest.cpp
    jackpotwheel/JackpotWheelOverlayTest.cpp
    jackpotwheel/JackpotWinOverlayTest.cpp
    jackpotwheel/JackpotTiersTest.cpp
    jackpotwheel/JackpotInfoOverlayTest.cpp
    jackpotwheel/LegacyJackpotTest.cpp
    magicbonus/MagicBonusManagerTest.cpp
    magicbonus/MagicBonusButtonsTest.cpp
    magicbonus/MagicBonusWheelTest.cpp
    multiwheel/MultiWheelOverlayTest.cpp
    multiwheel/MultiWheelSlotTest.cpp
  LIBS system_shell content_test_server)
# The bars are drawn with the app's build-time artwork.
add_dependencies(lobby_bars_test app_artwork content_artwork)
