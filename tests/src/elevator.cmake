# tests of the elevator floor challenge: its manager against the test server
# and the reward teaser after its end
glimmora_add_test(NAME elevator_test
  SOURCES
    manager/connection/ServiceTest.cpp
    elevator/ElevatorManagerTest.cpp
    elevator/ElevatorAfterTeaserTest.cpp
  LIBS system_shell net_test_server)
# the floor views drawn from the elevator's pictures as the test server serves them
glimmora_add_test(NAME elevator_views_test
  SOURCES
    shell/ShellTest.cpp
    elevator/ElevatorFloorViewTest.cpp
  LIBS system_elevator system_shell content_test_server)
add_dependencies(elevator_views_test app_artwork app_sounds content_artwork)
# the shaft beside the slot with its rides
glimmora_add_test(NAME elevator_shaft_test
  SOURCES
    shell/ShellTest.cpp
    elevator/ElevatorShaftTest.cpp
  LIBS system_elevator system_shell content_test_server)
add_dependencies(elevator_shaft_test app_artwork app_sounds content_artwork)
# the help overlay with its pages and demonstration
glimmora_add_test(NAME elevator_help_test
  SOURCES
    shell/ShellTest.cpp
    elevator/ElevatorHelpTest.cpp
  LIBS system_elevator system_shell content_test_server)
add_dependencies(elevator_help_test app_artwork app_sounds content_artwork)
