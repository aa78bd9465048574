# the bonus bazar's manager against the test server: its service calls and its own socket
glimmora_add_test(NAME bonus_bazar_test
  SOURCES
    socket/SocketTestBase.cpp
    bonusbazar/BonusBazarManagerTest.cpp
  LIBS system_shell net_test_server)
# the bazar's overlay, games-list cell and panel beside the slot, with the
# claim against the test server
glimmora_add_test(NAME bonus_bazar_views_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    bonusbazar/BonusBazarViewsTest.cpp
  LIBS system_shell net_test_server)
