#include "src/manager/gameManager.h"

#include "engine/core/Log.h"

engine::Global<GameManager> gameManager;

void GameManager::unlockGameByPayment(const std::string& slug) {
    unlockedByPayment.push_back(slug);
    engine::log::debug("gameManager.unlockGameByPayment " + slug);
}
