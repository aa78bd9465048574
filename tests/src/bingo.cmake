# tests of the bingo event's manager against the test server
glimmora_add_test(NAME bingo_test
  SOURCES
    manager/connection/ServiceTest.cpp
    bingo/BingoManagerTest.cpp
  LIBS system_shell net_test_server)

# the bingo card hosted in a test overlay, and the bingo overlay with its
# views, with the test server's pack, the bingo help overlays and the
# teasers beside the slot
glimmora_add_test(NAME bingo_card_test
  SOURCES
    shell/ShellTest.cpp
    bingo/BingoCardTest.cpp
    bingo/BingoOverlayTest.cpp
    bingo/BingoHelpTest.cpp
    bingo/BingoTeasersTest.cpp
  LIBS system_bingo system_shell content_test_server)
add_dependencies(bingo_card_test app_artwork app_sounds content_artwork testserver_packs)
