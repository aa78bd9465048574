# tests of the golden-hour raffles: the manager against the test server on
# the virtual clock
glimmora_add_test(NAME golden_hour_test
  SOURCES
    manager/connection/ServiceTest.cpp
    goldenhour/GoldenHourTest.cpp
    goldenhour/GoldenHourManagerTest.cpp
  LIBS system_shell net_test_server)
