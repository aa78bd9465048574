#pragma once

#include "engine/core/Global.h"

// The league: season, the player's status and rewards. For now only `clear`, which has nothing to forget yet.
class LeagueManager {
public:
    void clear();

    // What was asked of it so far (tests read these).
    int clears = 0;
};

extern engine::Global<LeagueManager> leagueManager;
