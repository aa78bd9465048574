# the bonus bazar's manager against the test server: its service calls and its own socket
glimmora_add_test(NAME bonus_bazar_test
  SOURCES
    socket/SocketTestBase.cpp
    bonusbazar/BonusBazarManagerTest.cpp
  LIBS system_shell net_test_server)
