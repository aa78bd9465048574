# Start-up, login and app shell: the entry point and start-up sequence, the
# login, the casino start and the account screens. Its parts list their
# sources in the app_shell_*.cmake files beside this one.
add_library(app_shell STATIC
  ${PROJECT_SOURCE_DIR}/src/init/initAppVuzidiStartup.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/appSwitchManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/preInstallVersionManager.cpp
)
target_include_directories(app_shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(app_shell PUBLIC server_connection screen_frame view_kit player_state engine
                      PRIVATE fmt::fmt project_warnings)
# The login process and the heartbeat call into the shell.
target_link_libraries(server_connection PUBLIC app_shell)
include(${CMAKE_CURRENT_LIST_DIR}/app_shell_start.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/app_shell_login.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/app_shell_casino.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/app_shell_screens.cmake)
