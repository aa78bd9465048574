# tests of the road to vegas: the second generation's manager against the
# test server
glimmora_add_test(NAME roadtovegas_test
  SOURCES
    manager/connection/ServiceTest.cpp
    roadtovegas/FireworkTest.cpp
    roadtovegas/JourneyManagerTest.cpp
    roadtovegas/RoadToVegasManagerTest.cpp
    roadtovegas/RoadToVegasOverlayTest.cpp
    roadtovegas/RoadToVegasScreensTest.cpp
    roadtovegas/RoadToVegasTableTest.cpp
  LIBS system_shell net_test_server)
