#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DbcManager> dbcManager;

DbcManager::DbcManager() : calendarEvents(nlohmann::json::array()) {}
DbcManager::~DbcManager() = default;

void DbcManager::init(const nlohmann::json& outputData) {
    calls.push_back("init " + outputData.dump());
    engine::log::debug("dbcManager.init");
}

nlohmann::json DbcManager::getEventConfig() const { return active ? *calendarEvents : nlohmann::json(); }

void DbcManager::reset() {
    ++resets;
    engine::log::debug("dbcManager.reset");
}

void DbcManager::updateData(const nlohmann::json& payload) {
    calls.push_back("updateData " + payload.dump());
    engine::log::debug("dbcManager.updateData");
}

void DbcManager::updateBroadcast(const nlohmann::json& payload) {
    calls.push_back("updateBroadcast " + payload.dump());
    engine::log::debug("dbcManager.updateBroadcast");
}
