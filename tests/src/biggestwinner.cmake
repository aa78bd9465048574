# tests of the biggest-winner ladder's manager and win layer against the test server
glimmora_add_test(NAME biggest_winner_test
  SOURCES
    manager/connection/ServiceTest.cpp
    biggestwinner/BigWinnerManagerTest.cpp
    biggestwinner/BigWinnerWinLayerTest.cpp
  LIBS system_shell net_test_server)
# the ladder's tables, overviews and panels beside the slot, with a fake picture cache
glimmora_add_test(NAME biggest_winner_views_test
  SOURCES
    manager/connection/ServiceTest.cpp
    events/EventsTest.cpp
    events/RemotePicturesTest.cpp
    remote/FakePictures.cpp
    biggestwinner/BigWinnerViewsTest.cpp
  LIBS system_shell net_test_server)
# the overviews drawn headless from the test server's drawn packs
glimmora_add_test(NAME biggest_winner_pictures_test
  SOURCES
    shell/ShellTest.cpp
    biggestwinner/BigWinnerPicturesTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(biggest_winner_pictures_test app_artwork drawn_packs)
