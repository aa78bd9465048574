# tests of the golden-hour raffles: the manager against the test server and
# its screens on the virtual clock
glimmora_add_test(NAME golden_hour_test
  SOURCES
    manager/connection/ServiceTest.cpp
    goldenhour/GoldenHourTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    goldenhour/GoldenHourManagerTest.cpp
    goldenhour/GoldenHourViewsTest.cpp
    goldenhour/GoldenHourTeaserTest.cpp
  LIBS system_shell net_test_server)
