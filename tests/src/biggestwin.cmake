# tests of the biggest-win overlay, opened by its push against the test server
glimmora_add_test(NAME biggest_win_test
  SOURCES
    shell/ShellTest.cpp
    events/BiggestWinOverlayTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(biggest_win_test app_artwork content_artwork)
