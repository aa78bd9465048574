#include "src/manager/thermometerEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<ThermometerEventManager> thermometerEventManager;

void ThermometerEventManager::loadEventData(const nlohmann::json& showNotification) { record("loadEventData", {showNotification}); }

void ThermometerEventManager::showNotification() {
    record("showNotification");
    if (!temperature || temperature == noticedTemperature) return;
    if (bannerQueueLink->visibleType() == "thermometerEvent") return;
    if (!activeDegree || activeDegree->type.empty()) return;
    noticedTemperature = temperature;
    bannerQueueLink->showForced(
        notificationDataVO::newCustom("thermometerEvent",
                                      nlohmann::json{{"temp", *temperature},
                                                     {"bet", minBet},
                                                     {"activeItem", activeDegree->value},
                                                     {"type", activeDegree->type},
                                                     {"city", city}},
                                      [](const JsonBox&) { engine::log::debug("thermometerEvent banner tapped"); }),
        true);
}
