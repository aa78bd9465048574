# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
# The login: its states and state machine, the entry points, the login
# providers with the social sign-in bridges, and the Facebook share.

# The password of every quick-play account of a build: lower-case words
# joined by hyphens, 13 characters. The app keeps it only in the credential
# store.
set(GLIMMORA_QUICK_PLAY_PASSWORD "amber-fox-sky" CACHE STRING
    "Quick-play account password (13 characters: lower-case words joined by hyphens)")
string(LENGTH "${GLIMMORA_QUICK_PLAY_PASSWORD}" _quick_play_password_length)
if(NOT _quick_play_password_length EQUAL 13 OR NOT GLIMMORA_QUICK_PLAY_PASSWORD MATCHES "^[a-z]+(-[a-z]+)+$")
  message(FATAL_ERROR "GLIMMORA_QUICK_PLAY_PASSWORD must be 13 characters of lower-case words joined by hyphens")
endif()

target_sources(app_shell PRIVATE
  ${PROJECT_SOURCE_DIR}/src/init/initAppLogin.cpp
  ${PROJECT_SOURCE_DIR}/src/init/loginProcess.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/autoLoginRecord.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginDirect.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginEmail.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginFacebook.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginGoogle.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginNeighbours.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginQuick.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginReply.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginVK.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/facebookShareManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/googleManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/vkManager.cpp
)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/init/login/loginQuick.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "GLIMMORA_QUICK_PLAY_PASSWORD=\"${GLIMMORA_QUICK_PLAY_PASSWORD}\"")
