#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The lobby's games. Until it is built: every game counts as compatible.
class GameManager {
public:
    // The games the device can run.
    nlohmann::json checkGameListCompatible(const nlohmann::json& games);
    void openHelpSupport();

    // What was asked of it so far (tests read these).
    int compatibilityChecks = 0;
    int helpSupportOpenings = 0;
};

extern engine::Global<GameManager> gameManager;
