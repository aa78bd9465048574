# tests of the easter rabbit race, driven as a host drives it
glimmora_add_test(NAME easter_test
  SOURCES
    shell/ShellTest.cpp
    easter/EasterGameTest.cpp
  LIBS system_shell net_test_server content_test_server)
# The race's pictures and the rabbit's sheet are drawn at build time.
add_dependencies(easter_test app_artwork)
