#include "src/manager/realVuzidiManager.h"
#include "engine/core/Log.h"

engine::Global<RealVuzidiManager> realVuzidiManager;

void RealVuzidiManager::getShopData(std::function<void()> callback) {
    ++shopDataRequests;
    engine::log::debug("realVuzidiManager.getShopData");
    if (callback) callback();
}

void RealVuzidiManager::sendSignal(const std::string& signal, bool realVuzidiVisible) {
    if (signal == "SWITCH_VUZIDI") this->realVuzidiVisible = realVuzidiVisible;
    auto listeners = signalListeners_;  // a listener may remove itself
    for (auto& [name, fn] : listeners) {
        if (signalListeners_.count(name) && fn) fn(signal, realVuzidiVisible);
    }
}
