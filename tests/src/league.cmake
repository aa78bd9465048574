# tests of the league: the records and the manager against the test server
glimmora_add_test(NAME league_test
  SOURCES
    manager/connection/ServiceTest.cpp
    league/LeagueManagerTest.cpp
    league/LeagueScreensTest.cpp
    league/LegacyScreensTest.cpp
    league/LeagueOverlayTest.cpp
  LIBS system_shell net_test_server)
# The result's amount box is measured at its drawn size.
add_dependencies(league_test app_artwork)
