# tests of the treasure path: the manager against the test server and the
# map's pieces on the virtual clock
glimmora_add_test(NAME treasure_path_test
  SOURCES
    manager/connection/ServiceTest.cpp
    remote/FakePictures.cpp
    treasurepath/FtueManagerTest.cpp
    treasurepath/FtueMapPiecesTest.cpp
  LIBS system_shell net_test_server)
