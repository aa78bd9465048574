#include "src/manager/connectionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ConnectionManager> connectionManager;

void ConnectionManager::makeHeartbeat(HeartbeatCallback) {
    ++heartbeatRequests;
    engine::log::debug("connectionManager.makeHeartbeat");
}

void ConnectionManager::_dispatchChangeEvent(bool) {
    ++changeEvents;
    engine::log::debug("connectionManager._dispatchChangeEvent");
}

void ConnectionManager::setLocale(const std::string& longLocale) {
    localesSent.push_back(longLocale);
    engine::log::debug("connectionManager.setLocale " + longLocale);
}
