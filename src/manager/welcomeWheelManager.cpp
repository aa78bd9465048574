#include "src/manager/welcomeWheelManager.h"

#include "engine/core/Log.h"

engine::Global<WelcomeWheelManager> welcomeWheelManager;

void WelcomeWheelManager::setBlockAutoOpen(bool block) {
    autoOpenBlocked = block;
    engine::log::debug(std::string("welcomeWheelManager.setBlockAutoOpen ") + (block ? "true" : "false"));
}

void WelcomeWheelManager::reset() {
    ++resets;
    engine::log::debug("welcomeWheelManager.reset");
}
