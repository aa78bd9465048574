#include "src/manager/gameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<GameManager> gameManager;

void GameManager::record(const char* method) { record(method, nullptr); }

void GameManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("gameManager.") + method);
}
