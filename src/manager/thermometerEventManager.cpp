#include "src/manager/thermometerEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ThermometerEventManager> thermometerEventManager;

void ThermometerEventManager::loadEventData(const nlohmann::json& showNotification) { record("loadEventData", {showNotification}); }
