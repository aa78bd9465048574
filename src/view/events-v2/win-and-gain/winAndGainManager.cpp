#include "src/view/events-v2/win-and-gain/winAndGainManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<WinAndGainManager> winAndGainManager;

void WinAndGainManager::setData(const nlohmann::json& data) { record("setData", {data}); }

void WinAndGainManager::onSockUpdate(const nlohmann::json& payload) { record("onSockUpdate", {payload}); }
