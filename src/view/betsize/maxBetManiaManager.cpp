#include "src/view/betsize/maxBetManiaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<MaxBetManiaManager> maxBetMania;

void MaxBetManiaManager::setCount(const nlohmann::json& count) { record("setCount", {count}); }

void MaxBetManiaManager::setBetSize(const nlohmann::json& betSize) { record("setBetSize", {betSize}); }

void MaxBetManiaManager::setMaxCount(const nlohmann::json& maxCount) { record("setMaxCount", {maxCount}); }

void MaxBetManiaManager::reset() {
    ++resets;
    record("reset");
}
