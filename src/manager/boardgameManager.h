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
    bool hasBoardgameData() const { return boardgameData; }
    void openBoardgame();

    // The stand-in's state (tests set it).
    bool boardgameData = false;
};

extern engine::Global<BoardgameManager> boardgameManager;
