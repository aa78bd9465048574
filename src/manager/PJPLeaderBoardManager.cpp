#include "src/manager/PJPLeaderBoardManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<PJPLeaderBoardManagerClass> PJPLeaderBoardManager;

void PJPLeaderBoardManagerClass::init() { record("init"); }

void PJPLeaderBoardManagerClass::onSocketEvent(const nlohmann::json& payload) { record("onSocketEvent", {payload}); }
