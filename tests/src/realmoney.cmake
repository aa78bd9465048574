# tests of the real-money lobby's manager and the cashier's services
glimmora_add_test(NAME realmoney_test
  SOURCES
    manager/connection/ServiceTest.cpp
    realmoney/RealVuzidiManagerTest.cpp
    realmoney/MoneyExchangeTest.cpp
  LIBS system_shell net_test_server)
