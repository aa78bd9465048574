#include "src/manager/multiWheelManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<MultiWheelManager> multiWheelManager;

void MultiWheelManager::updateWheelData(const nlohmann::json& payload) { record("updateWheelData", {payload}); }

void MultiWheelManager::removeCurrentWheelInfo() { record("removeCurrentWheelInfo"); }

void MultiWheelManager::getSpinsFromServerInfo(std::function<void()>) {
    ++spinRequests;
    engine::log::debug("multiWheelManager.getSpinsFromServerInfo");
}

void MultiWheelManager::showMultiWheelOverlay(bool fromBanner) { record("showMultiWheelOverlay", {fromBanner}); }
