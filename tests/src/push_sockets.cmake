# tests of the push sockets against the test server on loopback
glimmora_add_test(NAME push_sockets_test
  SOURCES
    socket/SocketTestBase.cpp
    socket/SocketIOClassTest.cpp
    socket/SocketServiceClassTest.cpp
    socket/ZiveridManagerTest.cpp
    socket/CasinoSocketTest.cpp
    socket/PushBannerTest.cpp
    socket/CollectBonusTest.cpp
    socket/PushTableTest.cpp
    competition/CompetitionFrames.cpp
    competition/CompetitionServiceTest.cpp
  LIBS system_screens net_test_server)
glimmora_flatbuffers(TARGET push_sockets_test
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
# the competition's views beside the slot: the teasers with their scenario
# displays, the derby display over a whole race on the competition socket,
# the derby's result show, and the slot race's display, flag bar and win ladder
glimmora_add_test(NAME competition_views_test
  SOURCES
    socket/SocketTestBase.cpp
    remote/FakePictures.cpp
    competition/CompetitionFrames.cpp
    competition/CompetitionViewTest.cpp
    competition/CompetitionTeasersTest.cpp
    competition/DerbyDisplayTest.cpp
    competition/DerbyWinOverlayTest.cpp
    competition/SlotRaceDisplayTest.cpp
  LIBS competitions net_test_server)
glimmora_flatbuffers(TARGET competition_views_test
  SCHEMAS ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/flatbuffers/competition.fbs)
