#include "src/manager/goldenHourManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<GoldenHourManager> goldenHourManager;

void GoldenHourManager::showWinnerNotification(const nlohmann::json& payload) { record("showWinnerNotification", {payload}); }

void GoldenHourManager::record(const char* method) { record(method, nullptr); }

void GoldenHourManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("goldenHourManager.") + method);
}
