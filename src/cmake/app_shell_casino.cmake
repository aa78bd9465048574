# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
# The casino start after login, the shell with resume and background calls,
# start parameters and rewards, the app switch, mobile-to-web and the
# pre-install report, with the stand-ins of the features the start reaches.
set(_src ${PROJECT_SOURCE_DIR}/src)
target_sources(app_shell PRIVATE
  ${_src}/init/vuzidiStartup/startupSteps.cpp
  ${_src}/init/vuzidiStartup/asyncServerCalls.cpp
  ${_src}/init/vuzidiStartup/checkAndLoadEventAssets.cpp
  ${_src}/vuzidiMain.cpp
  ${_src}/manager/rewardManager.cpp
  ${_src}/manager/mobileToWebManager.cpp
  ${_src}/view/scenes/mainLobby.cpp
  ${_src}/view/ui/welcome_messageBox.cpp
  ${_src}/view/switch/switchLayer.cpp
  ${_src}/view/switch/switchMessages.cpp
  ${_src}/view/switch/updateBlocker.cpp
  # stand-ins of the features of later subsystems
  ${_src}/manager/storeManager.cpp
  ${_src}/manager/welcomeWheelManager.cpp
  ${_src}/manager/dataProtectionManager.cpp
  ${_src}/manager/teaserManager.cpp
  ${_src}/view/jackpot-v2/jackpotManager.cpp
)
# The shell asks the casino push socket to reconnect on resume.
target_link_libraries(app_shell PUBLIC push_sockets)
