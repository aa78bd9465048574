#include "src/view/penthouse-party/elevatorManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ElevatorManager> elevatorManager;

void ElevatorManager::updateData(const nlohmann::json& payload) { record("updateData", {payload}); }
