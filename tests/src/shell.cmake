# tests of the shell's screens: settings, language selection, FAQ, feedback,
# rate box and the developer console's commands
glimmora_add_test(NAME shell_screens_test
  SOURCES
    shell/ShellTest.cpp
    shell/LanguageTest.cpp
    shell/ShellScreensTest.cpp
    shell/FeedbackTest.cpp
    shell/RateBoxTest.cpp
    shell/DebugConsoleTest.cpp
    shop/BookedRewardsOverlayTest.cpp
  LIBS system_shell content_test_server)
# The screens are drawn with the app's build-time artwork.
add_dependencies(shell_screens_test app_artwork)
