# Layer system_shell: the start-up, the login and the casino start, and the
# screens that drive the login (splash, fallback and banned views, e-mail
# registration, switch user). The top of the system: it links every feature
# library and wires the links of the lower layers at start-up.

# The password of every quick-play account of a build: lower-case words
# joined by hyphens, 13 characters. The app keeps it only in the credential
# store.
set(GLIMMORA_QUICK_PLAY_PASSWORD "amber-fox-sky" CACHE STRING
    "Quick-play account password (13 characters: lower-case words joined by hyphens)")
string(LENGTH "${GLIMMORA_QUICK_PLAY_PASSWORD}" _quick_play_password_length)
if(NOT _quick_play_password_length EQUAL 13 OR NOT GLIMMORA_QUICK_PLAY_PASSWORD MATCHES "^[a-z]+(-[a-z]+)+$")
  message(FATAL_ERROR "GLIMMORA_QUICK_PLAY_PASSWORD must be 13 characters of lower-case words joined by hyphens")
endif()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/init/login/loginQuick.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "GLIMMORA_QUICK_PLAY_PASSWORD=\"${GLIMMORA_QUICK_PLAY_PASSWORD}\"")

set(_shell_sources
  # start-up, login and app shell
  ${PROJECT_SOURCE_DIR}/main.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppEnvironment.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppLogin.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppStartup.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppVuzidiStartup.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkLeague.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkLoyalty.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkOffers.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkPiggyBank.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkRoadToVegas.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkMultiWheel.cpp
  ${PROJECT_SOURCE_DIR}/src/init/linkInsurance.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/autoLoginRecord.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginDirect.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginEmail.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginFacebook.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginGoogle.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginNeighbours.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginQuick.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginReply.cpp
  ${PROJECT_SOURCE_DIR}/src/init/login/loginVK.cpp
  ${PROJECT_SOURCE_DIR}/src/init/loginProcess.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/errorHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/keyHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/systemEventHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/init/vuzidiStartup/asyncServerCalls.cpp
  ${PROJECT_SOURCE_DIR}/src/init/vuzidiStartup/checkAndLoadEventAssets.cpp
  ${PROJECT_SOURCE_DIR}/src/init/vuzidiStartup/startupSteps.cpp
  ${PROJECT_SOURCE_DIR}/src/view/accountScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/components/loginAlternative.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/components/loginEmail.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginBanned.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginFallback.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/splash.cpp
  ${PROJECT_SOURCE_DIR}/src/view/switchuser/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/vuzidiMain.cpp
)
glimmora_system_library(system_shell LAYER 50 SOURCES ${_shell_sources}
  LINKS ${GLIMMORA_FEATURE_LIBRARIES} system_screens system_services system_base engine)
unset(_shell_sources)
