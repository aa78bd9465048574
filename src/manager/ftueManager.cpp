#include "src/manager/ftueManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<FtueManager> ftueManager;

void FtueManager::updateTaskProgress(const nlohmann::json& payload) { record("updateTaskProgress", {payload}); }

void FtueManager::record(const char* method) { record(method, nullptr); }

void FtueManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("ftueManager.") + method);
}
