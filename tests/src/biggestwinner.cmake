# tests of the biggest-winner ladder's manager and win layer against the test server
glimmora_add_test(NAME biggest_winner_test
  SOURCES
    manager/connection/ServiceTest.cpp
    biggestwinner/BigWinnerManagerTest.cpp
    biggestwinner/BigWinnerWinLayerTest.cpp
  LIBS system_shell net_test_server)
