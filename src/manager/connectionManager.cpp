/*
 * Hands the casino socket calls on to casinoSocket. Closing and removing a listener ask exists()
 * first, so neither of them makes a holder just to find nothing in it.
 */
#include "src/manager/connectionManager.h"

#include <nlohmann/json.hpp>

#include "src/manager/connection/casinoSocket.h"

engine::Global<ConnectionManager> connectionManager;

void ConnectionManager::resetConnections() { closeWebSocketService(); }

void ConnectionManager::startWebSocketService() { casinoSocket->startWebSocketService(); }

void ConnectionManager::startWebSocketService(const nlohmann::json& socketConfigs) {
    casinoSocket->startWebSocketService(socketConfigs);
}

void ConnectionManager::closeWebSocketService() {
    // Nothing to close before the first start; no need to make the socket holder.
    if (casinoSocket.exists()) casinoSocket->closeWebSocketService();
}

// Goes to the holder without asking exists(), so registering does not depend on an earlier start
// call.
void ConnectionManager::addWebSocketListener(const std::string& key, SocketListener listener) {
    casinoSocket->addWebSocketListener(key, std::move(listener));
}

void ConnectionManager::removeWebSocketListener(const std::string& key) {
    if (casinoSocket.exists()) casinoSocket->removeWebSocketListener(key);
}
