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
    // The board's theme, part of its pictures' names.
    const std::string& getTheme() const { return theme; }
    // Invites the player into the game with a banner, locked in view; not
    // while such a banner is on screen.
    void showNotification();

    // The stand-in's state (tests set it).
    bool boardgameData = false;
    std::string theme = "treasurehunt";
};

extern engine::Global<BoardgameManager> boardgameManager;
