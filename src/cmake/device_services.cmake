# Device services: the native plug-in bridge, bubbles, local notifications,
# state flags and split tests, analytics and attribution, the device
# configuration, the build settings, and the first service calls.
add_library(device_services STATIC
  ${PROJECT_SOURCE_DIR}/src/manager/analyticsManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/appsflyerManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/apteligentManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/brazeManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/deviceConfigManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/firebaseManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/googleAnalyticsManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/intercomManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/notificationManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/splitTestManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/stateChangeManager.cpp
  ${PROJECT_SOURCE_DIR}/src/native/nativeLibs.cpp
  ${PROJECT_SOURCE_DIR}/src/native/nativeUIController.cpp
)
target_include_directories(device_services PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(device_services PUBLIC player_state engine PRIVATE fmt::fmt project_warnings)
# The player-state store calls the device configuration, the attribution
# milestones, the breadcrumbs and the connection, which live here: the two
# static libraries depend on each other, which CMake links as one group.
target_link_libraries(player_state PUBLIC device_services)

# The drivers of particle effects and skeletal animations.
target_sources(device_services PRIVATE
  ${PROJECT_SOURCE_DIR}/src/manager/particleManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/spineManager.cpp
)
