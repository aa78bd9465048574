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
