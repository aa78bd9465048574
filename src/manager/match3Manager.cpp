#include "src/manager/match3Manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<Match3Manager> match3Manager;

bool Match3Manager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("matchthree"); }

void Match3Manager::setAvailable(const nlohmann::json& available) { record("setAvailable", {available}); }

void Match3Manager::checkStatus(std::function<void()> callback) {
    ++statusChecks;
    record("checkStatus");
    if (callback) callback();
}

void Match3Manager::record(const char* method) { record(method, nullptr); }

void Match3Manager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("match3Manager.") + method);
}
