# tests of the elevator floor challenge: its manager against the test server
# and the reward teaser after its end
glimmora_add_test(NAME elevator_test
  SOURCES
    manager/connection/ServiceTest.cpp
    elevator/ElevatorManagerTest.cpp
    elevator/ElevatorAfterTeaserTest.cpp
  LIBS system_shell net_test_server)
