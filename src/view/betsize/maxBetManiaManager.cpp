#include "src/view/betsize/maxBetManiaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<MaxBetManiaManager> maxBetMania;

void MaxBetManiaManager::setCount(const nlohmann::json& count) { record("setCount", {count}); }

void MaxBetManiaManager::setBetSize(const nlohmann::json& betSize) { record("setBetSize", {betSize}); }

void MaxBetManiaManager::setMaxCount(const nlohmann::json& maxCount) { record("setMaxCount", {maxCount}); }

void MaxBetManiaManager::record(const char* method) { record(method, nullptr); }

void MaxBetManiaManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("maxBetMania.") + method);
}
