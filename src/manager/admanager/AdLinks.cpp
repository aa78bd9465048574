#include "src/manager/admanager/AdLinks.h"

#include "engine/core/Log.h"
#include "src/manager/connectionManager.h"

engine::Global<AdLinks> adLinks;

AdLinks::AdLinks() {
    // Without the pick the heartbeat the ad manager stopped must still run again.
    showVideoReward = [](const std::string& adUnit, std::function<void()> onClosed) {
        engine::log::warn("adManager: no gift-box pick linked for " + adUnit);
        connectionManager->startHeartbeat();
        connectionManager->makeHeartbeat();
        if (onClosed) onClosed();
    };
}
