# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
# The shell's screens: settings, language selection, app FAQ and FAQ web
# view, feedback popup, rate box, the developer console's commands; the login
# and account screens: the splash's fallback and banned-player login views
# with their components, e-mail registration, switch user, the data-protection
# notice and account deletion.
target_sources(app_shell PRIVATE
  ${PROJECT_SOURCE_DIR}/src/debugConsoleConfig.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dataProtectionManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/feedbackManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/accountScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/view/appfaq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/dataprotection/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/deleteUser/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/components/customCheckbox.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/components/registrationField.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/registrationFrame.cpp
  ${PROJECT_SOURCE_DIR}/src/view/faq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/feedback/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/language-selection/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/premium/premium_message.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ratebox/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/components/loginAlternative.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/components/loginEmail.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginBanned.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginFallback.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginShared.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/registerShellScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/settings.cpp
  ${PROJECT_SOURCE_DIR}/src/view/switchuser/overlay.cpp
)
