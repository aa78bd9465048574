#include "src/view/derby/derbyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DerbyManager> derby;

void DerbyManager::disconnect() { record("disconnect"); }

void DerbyManager::startGame(const std::string& slug, std::function<void()> onDone) {
    record("startGame", {slug});
    if (onDone) onDone();
}

void DerbyManager::showAchievementWon(const nlohmann::json& payload) { record("showAchievementWon", {payload}); }

void DerbyManager::showMetaAchievementWon(const nlohmann::json& payload) { record("showMetaAchievementWon", {payload}); }
