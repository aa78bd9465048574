# tests of the real-money lobby's manager, the cashier's services and the
# switched-off treasure cards
glimmora_add_test(NAME realmoney_test
  SOURCES
    manager/connection/ServiceTest.cpp
    realmoney/RealVuzidiManagerTest.cpp
    realmoney/MoneyExchangeTest.cpp
    realmoney/TreasureCardManagerTest.cpp
  LIBS system_shell net_test_server)
