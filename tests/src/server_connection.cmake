# tests of the server connection
glimmora_add_test(NAME server_connection_test
  SOURCES
    manager/connection/ServiceTest.cpp
    manager/connection/OperationsTest.cpp
    manager/connection/RequestCoreTest.cpp
    manager/connection/ApiManagerTest.cpp
    manager/connection/ChangeNotificationTest.cpp
    manager/connection/AppConfigTest.cpp
    manager/connection/HeartbeatTest.cpp
    manager/connection/SpendCallsTest.cpp
  LIBS system_shell net_test_server)

# The service paths the app's sources post, listed at build time, and the test
# that each is a spend or listed as moving nothing.
file(GLOB_RECURSE _glimmora_call_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/utils/*.cpp ${PROJECT_SOURCE_DIR}/utils/*.h)
set(_glimmora_sent_paths_script ${CMAKE_CURRENT_SOURCE_DIR}/manager/connection/sent_service_paths.pl)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/sent_service_paths.txt
  COMMAND perl ${_glimmora_sent_paths_script} ${CMAKE_CURRENT_BINARY_DIR}/sent_service_paths.txt
    ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/utils
  DEPENDS ${_glimmora_sent_paths_script} ${_glimmora_call_sources}
  COMMENT "Listing the service paths the sources post")
add_custom_target(sent_service_paths DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/sent_service_paths.txt)
glimmora_add_test(NAME service_paths_test
  SOURCES manager/connection/ServicePathsTest.cpp
  LIBS system_shell)
add_dependencies(service_paths_test sent_service_paths)
