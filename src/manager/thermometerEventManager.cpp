#include "src/manager/thermometerEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ThermometerEventManager> thermometerEventManager;

void ThermometerEventManager::loadEventData(const nlohmann::json& showNotification) { record("loadEventData", {showNotification}); }

void ThermometerEventManager::record(const char* method) { record(method, nullptr); }

void ThermometerEventManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("thermometerEventManager.") + method);
}
