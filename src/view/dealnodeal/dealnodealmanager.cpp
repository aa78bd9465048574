/*
 * Passes the name of each call, and for updateData() its payload too, to record() and does nothing
 * else.
 */
#include "src/view/dealnodeal/dealnodealmanager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DealNoDealManager> dealnodealmanager;

void DealNoDealManager::init() { record("init"); }

void DealNoDealManager::reset() { record("reset"); }

void DealNoDealManager::updateData(const nlohmann::json& payload) { record("updateData", {payload}); }
