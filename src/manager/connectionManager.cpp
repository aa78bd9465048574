#include "src/manager/connectionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ConnectionManager> connectionManager;

void ConnectionManager::heartBeatInit(HeartbeatCallback) {
    ++heartbeatRequests;
    engine::log::debug("connectionManager.heartBeatInit");
}
void ConnectionManager::startHeartbeat() {}
void ConnectionManager::stopHeartbeat() {}
void ConnectionManager::pauseHeartbeat() {}
void ConnectionManager::resumeHeartbeat() {}

void ConnectionManager::makeHeartbeat(HeartbeatCallback) {
    ++heartbeatRequests;
    engine::log::debug("connectionManager.makeHeartbeat");
}

void ConnectionManager::resetConnections() { closeWebSocketService(); }

void ConnectionManager::startWebSocketService() {}

void ConnectionManager::startWebSocketService(const nlohmann::json&) {}

void ConnectionManager::closeWebSocketService() {}

void ConnectionManager::addWebSocketListener(const std::string&, SocketListener) {}
