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

bool GameManager::isLocked(const std::string& slug) {
    record("isLocked", {slug});
    return false;
}

void GameManager::startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon, bool) {
    record("startGame", {slug, icon != nullptr});
}
