#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Moving players to another installed app of the game. Until it is built:
// no block mode, and the switch layer is only recorded.
class AppSwitchManager {
public:
    bool isBlockMode() const { return false; }
    // False when block mode showed its blocker; the casino then does not start.
    bool checkStatus() { return true; }
    void checkForOldApps() {}
    // chips and joker: amounts as numbers or numeric texts, either may be null.
    void showLayer(const nlohmann::json& chips, const nlohmann::json& joker);

    int layersAsked = 0;
};

extern engine::Global<AppSwitchManager> appSwitchManager;
