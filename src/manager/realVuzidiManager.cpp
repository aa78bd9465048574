#include "src/manager/realVuzidiManager.h"
#include "engine/core/Log.h"

engine::Global<RealVuzidiManager> realVuzidiManager;

void RealVuzidiManager::getShopData(std::function<void()> callback) {
    ++shopDataRequests;
    engine::log::debug("realVuzidiManager.getShopData");
    if (callback) callback();
}
