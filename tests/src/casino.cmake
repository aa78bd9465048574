# tests of the casino start, the shell, start parameters, app switch and mobile-to-web
glimmora_add_test(NAME casino_test
  SOURCES
    manager/connection/ServiceTest.cpp
    casino/CasinoTest.cpp
    casino/CasinoStartTest.cpp
    casino/ShellTest.cpp
    casino/RewardTest.cpp
    casino/AppSwitchTest.cpp
    casino/SessionEndTest.cpp
  LIBS system_shell net_test_server)
