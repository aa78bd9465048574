# Push sockets: the socket client, the channel service and the casino push socket
add_library(push_sockets STATIC
  ${PROJECT_SOURCE_DIR}/src/socket/SocketIOClass.cpp
  ${PROJECT_SOURCE_DIR}/src/socket/SocketServiceClass.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/bonusCollection.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/casinoNeighbours.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/casinoSocket.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/connection/pushBanners.cpp
)
target_include_directories(push_sockets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(push_sockets PUBLIC player_state engine PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)
