# tests of the app's start: display configuration, environment and handlers,
# the start-up sequence against the test server, the splash, the background
glimmora_add_test(NAME appstart_test
  SOURCES
    appstart/DisplayConfigTest.cpp
    appstart/ErrorHandlerTest.cpp
    appstart/EnvironmentTest.cpp
    appstart/StartupTest.cpp
    appstart/SplashTest.cpp
    appstart/AppBackgroundTest.cpp
    appstart/ShopPurchaseTest.cpp
    appstart/InProcessAppTest.cpp
    appstart/LobbyGameTest.cpp
    appstart/LevelUpAppTest.cpp
  LIBS system_shell shell_options net_test_server)
add_dependencies(appstart_test app_artwork)

# The run command itself, headless, with the bundled server.
glimmora_add_test(NAME appstart_run_test SOURCES appstart/RunAppTest.cpp LIBS engine fmt::fmt)
add_dependencies(appstart_run_test glimmora testserver)
