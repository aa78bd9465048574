#include "src/manager/realVuzidiManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<RealVuzidiManager> realVuzidiManager;

namespace {
constexpr double kLobbySwitchOrder = 999999999;
}

void RealVuzidiManager::getShopData(std::function<void()> callback) {
    ++shopDataRequests;
    engine::log::debug("realVuzidiManager.getShopData");
    if (callback) callback();
}

nlohmann::json RealVuzidiManager::getLobbyRealVuzidiTeaser() {
    lobbyTeaserChanged_ = lastTeaserVisible_ != realVuzidiVisible;
    lastTeaserVisible_ = realVuzidiVisible;
    const char* name = realVuzidiVisible ? "real-money-exit" : "real-money-enter";
    return {{"slug", "real-money-casino"},
            {"order", kLobbySwitchOrder},
            {"mobileTeasers",
             {{"gamelistteaser",
               {{"slug", name}, {"theme", name}, {"action", name}, {"param", ""}, {"multilanguage", true}}}}}};
}

void RealVuzidiManager::sendSignal(const std::string& signal, bool realVuzidiVisible) {
    if (signal == "SWITCH_VUZIDI") this->realVuzidiVisible = realVuzidiVisible;
    auto listeners = signalListeners_;  // a listener may remove itself
    for (auto& [name, fn] : listeners) {
        if (signalListeners_.count(name) && fn) fn(signal, realVuzidiVisible);
    }
}
