#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The league: season, the player's status and rewards. Until it is built the
// heartbeat's league record and the league pushes are recorded and logged;
// `clear` has nothing to forget yet.
class LeagueManager {
public:
    void clear();
    void setData(const nlohmann::json& league);
    void handleNotification(const nlohmann::json& message);

    // What was asked of it so far (tests read these).
    int clears = 0;
    std::vector<std::string> dataSet;        // as JSON text
    std::vector<std::string> notifications;  // as JSON text
};

extern engine::Global<LeagueManager> leagueManager;
