# tests of the bingo event's manager against the test server
glimmora_add_test(NAME bingo_test
  SOURCES
    manager/connection/ServiceTest.cpp
    bingo/BingoManagerTest.cpp
  LIBS system_shell net_test_server)
