# tests of the push sockets against the test server on loopback
glimmora_add_test(NAME push_sockets_test
  SOURCES
    socket/SocketTestBase.cpp
    socket/SocketIOClassTest.cpp
    socket/SocketServiceClassTest.cpp
    socket/CasinoSocketTest.cpp
    socket/PushBannerTest.cpp
    socket/CollectBonusTest.cpp
    socket/PushTableTest.cpp
    competition/CompetitionFrames.cpp
    competition/CompetitionServiceTest.cpp
  LIBS system_screens net_test_server)
glimmora_flatbuffers(TARGET push_sockets_test
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
# the slot race's display, flag bar and win ladder over the competition
# service and the test server, on the competitions library alone
glimmora_add_test(NAME slotrace_display_test
  SOURCES
    socket/SocketTestBase.cpp
    competition/CompetitionFrames.cpp
    competition/SlotRaceDisplayTest.cpp
  LIBS competitions net_test_server)
glimmora_flatbuffers(TARGET slotrace_display_test
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
