#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<RevarevsTreasureManager> revarevsTreasureManager;

void RevarevsTreasureManager::updateData(const nlohmann::json& chest) { record("updateData", {chest}); }

void RevarevsTreasureManager::record(const char* method) { record(method, nullptr); }

void RevarevsTreasureManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("revarevsTreasureManager.") + method);
}
