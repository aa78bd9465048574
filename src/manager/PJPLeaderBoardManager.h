#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The personal-jackpot leaderboard event (made while its event runs). Until it is built each call is recorded and logged.
class PJPLeaderBoardManagerClass : public RecordedCalls {
public:
    PJPLeaderBoardManagerClass() : RecordedCalls("PJPLeaderBoardManager") {}
    void init();
    void onSocketEvent(const nlohmann::json& payload);
    // Opened by a teaser action; recorded until the feature is built.
    void showInfoLayer() { record("showInfoLayer"); }
};

extern engine::Global<PJPLeaderBoardManagerClass> PJPLeaderBoardManager;
