# tests of the real-money lobby's manager, the cashier's services and the
# switched-off treasure cards
glimmora_add_test(NAME realmoney_test
  SOURCES
    manager/connection/ServiceTest.cpp
    realmoney/RealVuzidiManagerTest.cpp
    realmoney/MoneyExchangeTest.cpp
    realmoney/TreasureCardManagerTest.cpp
  LIBS system_shell net_test_server)
# tests of the real-money lobby's cells, its info layer and its top bar
glimmora_add_test(NAME realmoney_lobby_test
  SOURCES
    shell/ShellTest.cpp
    realmoney/RealMoneyLobbyTest.cpp
  LIBS system_shell content_test_server)
# The cells and the bar are drawn with the app's build-time artwork.
add_dependencies(realmoney_lobby_test app_artwork content_artwork)
