# tests of the server connection
glimmora_add_test(NAME server_connection_test
  SOURCES
    manager/connection/ServiceTest.cpp
    manager/connection/OperationsTest.cpp
    manager/connection/RequestCoreTest.cpp
  LIBS server_connection net_test_server)
