#include "src/manager/dailyChallengesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DailyChallengesManager> dailyChallengesManager;

void DailyChallengesManager::setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus) { record("setProgress", {challengesCompleted, compilationStatus}); }

void DailyChallengesManager::record(const char* method) { record(method, nullptr); }

void DailyChallengesManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("dailyChallengesManager.") + method);
}
