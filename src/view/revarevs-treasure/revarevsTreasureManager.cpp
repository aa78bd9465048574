#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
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

void RevarevsTreasureManager::showOverlay(std::function<void()> callback, bool autoShowInfo) {
    ++overlaysShown;
    record("showOverlay", {autoShowInfo});
    OverlayParams params(nlohmann::json{{"autoShowInfo", autoShowInfo}});
    auto result = uiManager->showOverlay(kOverlay, std::move(params), callback);
    if (result == OverlayResult::Refused && callback) callback();
}

void RevarevsTreasureManager::addUpdateListener(const std::string& tag, std::function<void()> fn) {
    listeners_[tag] = std::move(fn);
}

void RevarevsTreasureManager::removeUpdateListener(const std::string& tag) { listeners_.erase(tag); }

void RevarevsTreasureManager::notifyUpdate() {
    // A copy: a listener may remove itself or another.
    auto listeners = listeners_;
    for (auto& [tag, fn] : listeners) {
        if (listeners_.count(tag) && fn) fn();
    }
}

void RevarevsTreasureManager::loadTasks(std::function<void(bool)> onComplete) {
    ++taskLoads;
    engine::log::debug("revarevsTreasureManager.loadTasks");
    if (onComplete) onComplete(true);
}

nlohmann::json RevarevsTreasureManager::getTaskBySort(int sort) const {
    for (const auto& task : tasks) {
        if (engine::json::getInt(task, "sort", 0, "TaskRecord") == sort) return task;
    }
    return nullptr;
}

std::string RevarevsTreasureManager::getTaskText(const nlohmann::json& task) const {
    return taskText + engine::json::getString(task, "type", "", "TaskRecord");
}
