#include "src/manager/theBallManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"

engine::Global<TheBallManager> theBallManager;

void TheBallManager::init() {
    record("init");
    connectionManager->addWebSocketListener("theBall", [](const nlohmann::json& message) {
        theBallManager->onSocketMessage(message);
    });
}

void TheBallManager::reset() {
    record("reset");
    balls_ = 0;
    progress_ = 0;
}

void TheBallManager::onSocketMessage(const nlohmann::json& message) {
    const auto& payload = engine::json::field(message, "payload");
    const auto& collected = engine::json::field(payload, "ballsCollected");
    if (!collected.is_number_integer() || collected.get<std::int64_t>() <= balls_) return;
    balls_ = static_cast<int>(collected.get<std::int64_t>());
    listeners_.notify();
    // Through the queue: it waits behind a banner on screen.
    dataManager->saveMotificationDataVO(notificationDataVO::newCustom(
        "vivudaDar", nlohmann::json::object(), [](const JsonBox&) { theBallManager->openBallBoard(); }));
    bannerQueueLink->showWaiting(1);
}

void TheBallManager::setBallData(int balls, int progress) {
    balls_ = balls;
    progress_ = progress;
    listeners_.notify();
}
