# tests of the treasure path: the manager against the test server and the
# map's pieces on the virtual clock
glimmora_add_test(NAME treasure_path_test
  SOURCES
    manager/connection/ServiceTest.cpp
    remote/FakePictures.cpp
    treasurepath/FtueManagerTest.cpp
    treasurepath/FtueMapPiecesTest.cpp
    treasurepath/TreasureCardViewsTest.cpp
  LIBS system_shell net_test_server)
# the map pieces drawn from the test server's pack
glimmora_add_test(NAME treasure_path_pictures_test
  SOURCES
    shell/ShellTest.cpp
    treasurepath/FtuePicturesTest.cpp
    treasurepath/FtueScreenTest.cpp
    treasurepath/TreasureCardPicturesTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(treasure_path_pictures_test app_artwork content_artwork)
