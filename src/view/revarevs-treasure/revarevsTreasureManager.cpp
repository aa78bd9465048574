#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/uiManager.h"

engine::Global<RevarevsTreasureManager> revarevsTreasureManager;

nlohmann::json RevarevsTreasureManager::getInGameEventConfig() const {
    if (!ready) return nullptr;
    return syntheticevent::make("_revarevs-treasure", syntheticevent::kOrder, syntheticevent::openEnd(), "gameviewteaser",
                                {{"slug", "revarevs-treasure"},
                                 {"source", "revarevs-treasure"},
                                 {"action", "openrevarevtreasure"},
                                 {"param", ""}});
}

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
