#include "src/manager/spinManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SpinManager> spinManager;

void SpinManager::setSpin1500AmountIfEmpty(const nlohmann::json& count) { record("setSpin1500AmountIfEmpty", {count}); }

void SpinManager::setSpin1500TimeLeft(const nlohmann::json& seconds) { record("setSpin1500TimeLeft", {seconds}); }

void SpinManager::setMaxSpinAmount(const nlohmann::json& max) { record("setMaxSpinAmount", {max}); }

void SpinManager::setTimeUpdateNeeded() { record("setTimeUpdateNeeded"); }

void SpinManager::updateSpins1500(const nlohmann::json& timeleft, const nlohmann::json& amount, const nlohmann::json& max) { record("updateSpins1500", {timeleft, amount, max}); }

void SpinManager::record(const char* method) { record(method, nullptr); }

void SpinManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("spinManager.") + method);
}
