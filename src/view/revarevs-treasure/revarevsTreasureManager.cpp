#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<RevarevsTreasureManager> revarevsTreasureManager;

void RevarevsTreasureManager::updateData(const nlohmann::json& chest) { record("updateData", {chest}); }

void RevarevsTreasureManager::autoShow(std::function<void()> callback) {
    ++autoShows;
    engine::log::debug("revarevsTreasureManager.autoShow");
    auto result = uiManager->showOverlayOrQueue(kOverlay, {}, callback);
    if (result == OverlayResult::Refused && callback) callback();
}

void RevarevsTreasureManager::loadTasks(std::function<void(bool)> onComplete) {
    ++taskLoads;
    engine::log::debug("revarevsTreasureManager.loadTasks");
    if (onComplete) onComplete(true);
}
