#include "src/manager/seasonEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SeasonEventManager> seasonEventManager;

void SeasonEventManager::init(const nlohmann::json& seasons) { record("init", {seasons}); }

void SeasonEventManager::record(const char* method) { record(method, nullptr); }

void SeasonEventManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("seasonEventManager.") + method);
}
