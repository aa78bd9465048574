# tests of the daily bonus calendar: its records and its manager against the test server
glimmora_add_test(NAME dbc_test
  SOURCES
    manager/connection/ServiceTest.cpp
    dbc/CalendarRecordsTest.cpp
    dbc/CalendarManagerTest.cpp
    dbc/CalendarLobbyTest.cpp
  LIBS system_shell net_test_server)
