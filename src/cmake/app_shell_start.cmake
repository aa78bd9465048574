# Sources of this part of the app shell (target_sources(app_shell PRIVATE ...)).
# The entry module and display configuration, the app environment with its
# handlers, the first start-up sequence, the splash and the app background.
target_sources(app_shell PRIVATE
  ${PROJECT_SOURCE_DIR}/main.cpp
  ${PROJECT_SOURCE_DIR}/config.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppEnvironment.cpp
  ${PROJECT_SOURCE_DIR}/src/init/initAppStartup.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/errorHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/keyHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/init/systemEventHandler/systemEventHandler.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/appBackgroundFades.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/splash.cpp
)
# The start reaches every subsystem's managers.
target_link_libraries(app_shell PUBLIC view_kit themes remote_content asset_packs device_services push_sockets)
