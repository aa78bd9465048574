#include "src/view/dealnodeal/dealnodealmanager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DealNoDealManager> dealnodealmanager;

void DealNoDealManager::updateData(const nlohmann::json& payload) { record("updateData", {payload}); }

void DealNoDealManager::record(const char* method) { record(method, nullptr); }

void DealNoDealManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("dealnodealmanager.") + method);
}
