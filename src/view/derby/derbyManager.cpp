#include "src/view/derby/derbyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DerbyManager> derby;

void DerbyManager::showAchievementWon(const nlohmann::json& payload) { record("showAchievementWon", {payload}); }

void DerbyManager::showMetaAchievementWon(const nlohmann::json& payload) { record("showMetaAchievementWon", {payload}); }

void DerbyManager::record(const char* method) { record(method, nullptr); }

void DerbyManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("derby.") + method);
}
