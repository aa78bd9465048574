# tests of the login
glimmora_add_test(NAME login_test
  SOURCES
    login/LoginTest.cpp
    login/LoginFlowTest.cpp
    login/SocialLoginTest.cpp
    login/EmailProviderTest.cpp
    login/FacebookShareTest.cpp
    login/LoginReplyTest.cpp
    login/SessionTest.cpp
    login/NextPlayerTest.cpp
  LIBS system_shell net_test_server)
