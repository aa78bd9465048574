#include "src/view/penthouse-party/elevatorManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ElevatorManager> elevatorManager;

void ElevatorManager::updateData(const nlohmann::json& payload) { record("updateData", {payload}); }

void ElevatorManager::record(const char* method) { record(method, nullptr); }

void ElevatorManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("elevatorManager.") + method);
}
