# tests of the scratch cards and the spin-count bonus: the managers against
# the test server and the scratch-card overlay on the virtual clock
glimmora_add_test(NAME scratch_cards_test
  SOURCES
    manager/connection/ServiceTest.cpp
    scratchcards/MagicCardManagerTest.cpp
    scratchcards/SpinManagerTest.cpp
    scratchcards/MagicCardsOverlayTest.cpp
  LIBS system_shell net_test_server)
