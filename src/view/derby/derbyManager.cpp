#include "src/view/derby/derbyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DerbyManager> derby;

void DerbyManager::disconnect() { record("disconnect"); }

void DerbyManager::showAchievementWon(const nlohmann::json& payload) { record("showAchievementWon", {payload}); }

void DerbyManager::showMetaAchievementWon(const nlohmann::json& payload) { record("showMetaAchievementWon", {payload}); }
