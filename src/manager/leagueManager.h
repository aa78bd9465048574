#pragma once

#include <functional>

#include "engine/core/Global.h"

// The league: season, the player's status and rewards. For now only `clear`, which has nothing to forget yet.
class LeagueManager {
public:
    void clear();

    // What was asked of it so far (tests read these).
    int clears = 0;

    void setReady();
    bool hasPriviousSeasonToCollect() const { return seasonToCollect; }
    // Until the result screen is built, it is opened through the screen
    // manager (a test registers one; with none the callback runs at once).
    void showResult(std::function<void()> callback);
    static constexpr const char* kResultOverlay = "src.view.league.result";
    bool ready = false;
    bool seasonToCollect = false;
    int resultsShown = 0;
};

extern engine::Global<LeagueManager> leagueManager;
