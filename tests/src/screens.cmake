# tests of the login and account screens
glimmora_add_test(NAME screens_test
  SOURCES
    login/LoginTest.cpp
    screens/ScreensTest.cpp
    screens/LoginViewsTest.cpp
    screens/RegistrationTest.cpp
    screens/SwitchAndConsentTest.cpp
    screens/DeleteUserTest.cpp
  LIBS system_shell net_test_server)
