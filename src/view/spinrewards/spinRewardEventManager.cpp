#include "src/view/spinrewards/spinRewardEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SpinRewardEventManager> spinRewardEventManager;

void SpinRewardEventManager::set(const nlohmann::json& data) { record("set", {data}); }

void SpinRewardEventManager::setStatus(const nlohmann::json& percentage, const nlohmann::json& round) { record("setStatus", {percentage, round}); }

void SpinRewardEventManager::showClaimNotification(const nlohmann::json& amount) { record("showClaimNotification", {amount}); }

void SpinRewardEventManager::showRestartNotification(const nlohmann::json& reward) { record("showRestartNotification", {reward}); }

void SpinRewardEventManager::record(const char* method) { record(method, nullptr); }

void SpinRewardEventManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("spinRewardEventManager.") + method);
}
