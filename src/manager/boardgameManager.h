#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The dice board game (made while its event runs). Until it is built each call is recorded and logged.
class BoardgameManager : public RecordedCalls {
public:
    BoardgameManager() : RecordedCalls("boardgameManager") {}
    void init();
    void updateProgress(const nlohmann::json& progress);
    // Opened by a teaser action; recorded until the feature is built.
    void openBoardgame() { record("openBoardgame"); }
};

extern engine::Global<BoardgameManager> boardgameManager;
