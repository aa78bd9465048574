/*
 * Passes each call's name and arguments to the inherited record() and shows nothing; only the
 * min-bet call does more, running its callback.
 */
#include "src/view/spinrewards/spinRewardEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SpinRewardEventManager> spinRewardEventManager;

void SpinRewardEventManager::setTheme(const nlohmann::json& theme) { record("setTheme", {theme}); }

void SpinRewardEventManager::set(const nlohmann::json& data) { record("set", {data}); }

// onDone runs before this returns, so the caller must be ready for it when calling. An empty
// function is skipped.
void SpinRewardEventManager::showMinBetLayer(std::function<void()> onDone) {
    record("showMinBetLayer");
    if (onDone) onDone();
}

void SpinRewardEventManager::setStatus(const nlohmann::json& percentage, const nlohmann::json& round) { record("setStatus", {percentage, round}); }

void SpinRewardEventManager::showClaimNotification(const nlohmann::json& amount) { record("showClaimNotification", {amount}); }

void SpinRewardEventManager::showRestartNotification(const nlohmann::json& reward) { record("showRestartNotification", {reward}); }
