#include "src/manager/ftueManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<FtueManager> ftueManager;

void FtueManager::updateTaskProgress(const nlohmann::json& payload) { record("updateTaskProgress", {payload}); }
