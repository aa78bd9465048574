#include "src/manager/multiWheelManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<MultiWheelManager> multiWheelManager;

void MultiWheelManager::updateWheelData(const nlohmann::json& payload) { record("updateWheelData", {payload}); }

void MultiWheelManager::getSpinsFromServerInfo(std::function<void()>) {
    ++spinRequests;
    engine::log::debug("multiWheelManager.getSpinsFromServerInfo");
}

void MultiWheelManager::record(const char* method) { record(method, nullptr); }

void MultiWheelManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("multiWheelManager.") + method);
}
