#include "src/view/riskyBar/riskyBarManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<RiskyBarManager> riskyBarManager;

void RiskyBarManager::loadAssetsFromServer(std::function<void()> callback) {
    record("loadAssetsFromServer");
    auto end = [fails = packLoadFails, callback = std::move(callback)] {
        if (fails) engine::log::warn("riskyBarManager: the risky bar's pack failed to load");
        if (callback) callback();
    };
    if (packLoadMs <= 0) return end();
    engine::runtime().performWithDelay(packLoadMs, [end = std::move(end)](const engine::TimerEvent&) { end(); });
}

void RiskyBarManager::updateData(const nlohmann::json& data) { record("updateData", {data}); }

void RiskyBarManager::updateProgress(const nlohmann::json& payload) { record("updateProgress", {payload}); }

void RiskyBarManager::showRiskFailNotification() {
    record("showRiskFailNotification");
    // A tap only closes the banner.
    bannerQueueLink->showForced(notificationDataVO::newCustom("riskyBarRiskFail", nlohmann::json{{"endTime", 0}}, [](const JsonBox&) {}));
}

void RiskyBarManager::resetView() { record("resetView"); }
