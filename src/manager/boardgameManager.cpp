#include "src/manager/boardgameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<BoardgameManager> boardgameManager;

void BoardgameManager::init() { record("init"); }

void BoardgameManager::updateProgress(const nlohmann::json& progress) { record("updateProgress", {progress}); }

void BoardgameManager::openBoardgame() { record("openBoardgame"); }
