# Server connection: build settings, the two request roads, the change
# notification and the service operations
set(GLIMMORA_BUILD_KIND 3 CACHE STRING
    "Build kind: 1 staging, 2 release, 3 store, 4 local development, 5-7 partner editions, 8 second staging")
set_property(CACHE GLIMMORA_BUILD_KIND PROPERTY STRINGS 1 2 3 4 5 6 7 8)
if(NOT GLIMMORA_BUILD_KIND MATCHES "^[1-8]$")
  message(FATAL_ERROR "GLIMMORA_BUILD_KIND must be a build kind from 1 to 8, not '${GLIMMORA_BUILD_KIND}'")
endif()

add_library(server_connection STATIC
  ${PROJECT_SOURCE_DIR}/app_config.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/apiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/AlertRetry.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ChangeNotification.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/FeatureOperations.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/Operation.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceOperations.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceRequestCore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connectionmanager/ServiceWire.cpp
  # Neighbours that other subsystems fill in later; only what the service calls use.
  ${PROJECT_SOURCE_DIR}/src/manager/shopManager.cpp
)
target_include_directories(server_connection PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(server_connection PRIVATE GLIMMORA_BUILD_KIND=${GLIMMORA_BUILD_KIND})
target_link_libraries(server_connection PUBLIC player_state engine PRIVATE fmt::fmt project_warnings)
# The player-state store asks the connection for heartbeats, change
# notifications and the locale call: the two static libraries need each other.
target_link_libraries(player_state PUBLIC server_connection)
# The request core shows its notices through the screen manager and hands the
# "config" reply to the content addresses.
target_link_libraries(server_connection PUBLIC screen_frame remote_content)
