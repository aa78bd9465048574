# tests of the shop tombola's manager against the test server
glimmora_add_test(NAME shop_tombola_test
  SOURCES
    manager/connection/ServiceTest.cpp
    shoptombola/ShopTombolaManagerTest.cpp
  LIBS system_shell net_test_server)
