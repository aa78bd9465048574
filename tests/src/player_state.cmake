# tests of the player state
glimmora_add_test(NAME player_state_test
  SOURCES
    manager/StateTest.cpp
    manager/PlayerStoreTest.cpp
    manager/ServerConfigTest.cpp
    manager/LocalSettingsTest.cpp
    manager/EditionAndLocaleTest.cpp
    manager/TextLookupTest.cpp
    manager/HeldValuesAndGamesTest.cpp
  LIBS system_services)
