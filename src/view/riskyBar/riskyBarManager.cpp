#include "src/view/riskyBar/riskyBarManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<RiskyBarManager> riskyBarManager;

void RiskyBarManager::updateData(const nlohmann::json& data) { record("updateData", {data}); }

void RiskyBarManager::updateProgress(const nlohmann::json& payload) { record("updateProgress", {payload}); }

void RiskyBarManager::showRiskFailNotification() { record("showRiskFailNotification"); }

void RiskyBarManager::resetView() { record("resetView"); }

void RiskyBarManager::record(const char* method) { record(method, nullptr); }

void RiskyBarManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("riskyBarManager.") + method);
}
