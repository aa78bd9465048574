#include "src/manager/boardgameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<BoardgameManager> boardgameManager;

void BoardgameManager::updateProgress(const nlohmann::json& progress) { record("updateProgress", {progress}); }

void BoardgameManager::record(const char* method) { record(method, nullptr); }

void BoardgameManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("boardgameManager.") + method);
}
