#include "src/view/events-v2/win-and-gain/winAndGainManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<WinAndGainManager> winAndGainManager;

void WinAndGainManager::setData(const nlohmann::json& data) { record("setData", {data}); }

void WinAndGainManager::onSockUpdate(const nlohmann::json& payload) { record("onSockUpdate", {payload}); }

void WinAndGainManager::record(const char* method) { record(method, nullptr); }

void WinAndGainManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("winAndGainManager.") + method);
}
