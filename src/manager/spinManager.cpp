#include "src/manager/spinManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SpinManager> spinManager;

void SpinManager::setSpin1500AmountIfEmpty(const nlohmann::json& count) { record("setSpin1500AmountIfEmpty", {count}); }

void SpinManager::setSpin1500TimeLeft(const nlohmann::json& seconds) { record("setSpin1500TimeLeft", {seconds}); }

void SpinManager::setMaxSpinAmount(const nlohmann::json& max) { record("setMaxSpinAmount", {max}); }

void SpinManager::setTimeUpdateNeeded() { record("setTimeUpdateNeeded"); }

void SpinManager::updateSpins1500(const nlohmann::json& timeleft, const nlohmann::json& amount, const nlohmann::json& max) { record("updateSpins1500", {timeleft, amount, max}); }
