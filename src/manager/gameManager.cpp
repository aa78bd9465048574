#include "src/manager/gameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<GameManager> gameManager;

nlohmann::json GameManager::checkGameListCompatible(const nlohmann::json& games) {
    ++compatibilityChecks;
    engine::log::debug("gameManager.checkGameListCompatible");
    return games.is_array() ? games : nlohmann::json::array();
}

void GameManager::openHelpSupport() {
    ++helpSupportOpenings;
    record("openHelpSupport");
}

void GameManager::unlockGameByPayment(const std::string& slug) { record("unlockGameByPayment", {slug}); }
