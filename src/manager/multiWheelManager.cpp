#include "src/manager/multiWheelManager.h"

#include "engine/core/Log.h"

engine::Global<MultiWheelManager> multiWheelManager;

void MultiWheelManager::getSpinsFromServerInfo(std::function<void()>) {
    ++spinRequests;
    engine::log::debug("multiWheelManager.getSpinsFromServerInfo");
}
