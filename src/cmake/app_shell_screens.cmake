# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
# The shell's screens: settings, language selection, app FAQ and FAQ web
# view, feedback popup, rate box, and the developer console's commands.
target_sources(app_shell PRIVATE
  ${PROJECT_SOURCE_DIR}/src/debugConsoleConfig.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/feedbackManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/appfaq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/faq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/feedback/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/language-selection/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/premium/premium_message.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ratebox/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/registerShellScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/settings.cpp
)
