# tests of the shop tombola's manager against the test server
glimmora_add_test(NAME shop_tombola_test
  SOURCES
    manager/connection/ServiceTest.cpp
    shoptombola/ShopTombolaManagerTest.cpp
  LIBS system_shell net_test_server)

# the tombola's screens, drawn with the app's artwork and the test server's
# tombola pack
glimmora_add_test(NAME shop_tombola_screens_test
  SOURCES
    shell/ShellTest.cpp
    shoptombola/ShopTombolaInfoTest.cpp
    shoptombola/ShopTombolaMyTicketsTest.cpp
    shoptombola/ShopTombolaNewTicketTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(shop_tombola_screens_test app_artwork app_sounds)
