#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The lobby's games and starting slot games. Until it is built each call is
// recorded and logged, every game counts as compatible, and the answers are
// the fields below.
class GameManager : public RecordedCalls {
public:
    GameManager() : RecordedCalls("gameManager") {}
    const nlohmann::json& getLastPlayedGame() const { return *lastPlayedGame; }
    // The games the device can run.
    nlohmann::json checkGameListCompatible(const nlohmann::json& games);
    // The support chat, or a mail to the support address.
    void openHelpSupport();
    void unlockGameByPayment(const std::string& slug);

    // The stand-in's state (tests set and read these).
    JsonBox lastPlayedGame;
    int compatibilityChecks = 0;
    int helpSupportOpenings = 0;
};

extern engine::Global<GameManager> gameManager;
