# tests of the match-three card and the welcome wheel: the managers against
# the test server and the card's overlays on the virtual clock
glimmora_add_test(NAME match_three_test
  SOURCES
    manager/connection/ServiceTest.cpp
    matchthree/Match3Test.cpp
    matchthree/Match3ManagerTest.cpp
    matchthree/WelcomeWheelTest.cpp
    matchthree/Match3OverlayTest.cpp
  LIBS system_shell net_test_server)
