# tests of the shared components, blockers, notices and special screens
glimmora_add_test(NAME components_test
  SOURCES
    components/BlockersTest.cpp
    components/ComponentViewsTest.cpp
    components/CoinStackTest.cpp
    components/CoinFountainTest.cpp
    components/RewardIconTest.cpp
  LIBS system_screens)

# the scratch-card pack chain against the content test server
glimmora_add_test(NAME components_pack_test
  SOURCES
    remote/RemoteTest.cpp
    assetpacks/PackTest.cpp
    components/MagicCardChainTest.cpp
  LIBS system_screens content_test_server)
add_dependencies(components_pack_test pack_fixtures)

# the inventory against the test game server
glimmora_add_test(NAME inventory_test
  SOURCES
    manager/connection/ServiceTest.cpp
    components/InventoryTest.cpp
  LIBS system_shell net_test_server)

# the seasonal decoration over a file cache on the virtual clock
glimmora_add_test(NAME season_test
  SOURCES
    manager/StateTest.cpp
    manager/DeviceServicesTest.cpp
    kit/KitTest.cpp
    season/SeasonEventTest.cpp
  LIBS system_screens)
