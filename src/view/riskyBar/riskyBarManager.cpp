#include "src/view/riskyBar/riskyBarManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<RiskyBarManager> riskyBarManager;

void RiskyBarManager::updateData(const nlohmann::json& data) { record("updateData", {data}); }

void RiskyBarManager::updateProgress(const nlohmann::json& payload) { record("updateProgress", {payload}); }

void RiskyBarManager::showRiskFailNotification() { record("showRiskFailNotification"); }

void RiskyBarManager::resetView() { record("resetView"); }
