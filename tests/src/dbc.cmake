# tests of the daily bonus calendar: its records and its manager against the test server
glimmora_add_test(NAME dbc_test
  SOURCES
    manager/connection/ServiceTest.cpp
    dbc/CalendarRecordsTest.cpp
    dbc/CalendarManagerTest.cpp
    dbc/CalendarLobbyTest.cpp
    dbc/CalendarBroadcastsTest.cpp
    dbc/CalendarEconomyTest.cpp
    dbc/CalendarViewsTest.cpp
    dbc/WorldEventTest.cpp
    dbc/WorldEventEntryTest.cpp
    dbc/CalendarRaffleTest.cpp
    remote/FakePictures.cpp
    dbc/CalendarCardTest.cpp
    dbc/CalendarDoorsTest.cpp
    dbc/CalendarOverlayTest.cpp
    dbc/CalendarRaffleViewTest.cpp
    dbc/CalendarEconomyPagesTest.cpp
    dbc/CookieFactoryTest.cpp
    dbc/CalendarBuyFieldTest.cpp
    dbc/CalendarPlusButtonTest.cpp
    dbc/CalendarEditionsTest.cpp
    dbc/WinterCalendarTest.cpp
    dbc/ClassicBuyFieldTest.cpp
    dbc/ClassicCalendarTest.cpp
    dbc/ClassicPagesTest.cpp
    dbc/WinterPagesTest.cpp
    dbc/ClassicThemesTest.cpp
    dbc/ClassicRaffleTest.cpp
    dbc/ClassicTicketsTest.cpp
    dbc/CalendarEditionTeasersTest.cpp
  LIBS system_shell net_test_server)
# The winter doors' skeletons come from the drawn pack.
add_dependencies(dbc_test drawn_packs)

# the calendar's test-server pack as the build draws it, read through the view kit
glimmora_add_test(NAME dbc_pack_test
  SOURCES
    dbc/CalendarPackTest.cpp
  LIBS system_screens)
add_dependencies(dbc_pack_test drawn_packs)
