#include "src/manager/bigWinnerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<BigWinnerManager> bigWinnerManager;

void BigWinnerManager::setClimbDownProgress(const nlohmann::json& climbDown) { record("setClimbDownProgress", {climbDown}); }

void BigWinnerManager::showClimbDownLayer() { record("showClimbDownLayer"); }

void BigWinnerManager::showWinLayer(const nlohmann::json& win) { record("showWinLayer", {win}); }

void BigWinnerManager::record(const char* method) { record(method, nullptr); }

void BigWinnerManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("bigWinnerManager.") + method);
}
