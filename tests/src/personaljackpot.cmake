# tests of the personal jackpot: the manager against the test server and its screens
glimmora_add_test(NAME personaljackpot_test
  SOURCES
    manager/connection/ServiceTest.cpp
    personaljackpot/PJPManagerTest.cpp
    personaljackpot/PJPScreensTest.cpp
    personaljackpot/PJPLeaderboardTest.cpp
    personaljackpot/PJPWheelTest.cpp
    remote/FakePictures.cpp
  LIBS system_shell net_test_server)
# The bars' masks and the ball's stand-in skeleton come from the app's drawn resources.
add_dependencies(personaljackpot_test app_artwork)
