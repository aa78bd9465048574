#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The lobby's games and starting slot games. Until it is built each call is
// recorded and logged, every game counts as compatible, and the answers are
// the fields below.
class GameManager {
public:
    const nlohmann::json& getLastPlayedGame() const { return *lastPlayedGame; }
    // The games the device can run.
    nlohmann::json checkGameListCompatible(const nlohmann::json& games);
    // The support chat, or a mail to the support address.
    void openHelpSupport();
    void unlockGameByPayment(const std::string& slug);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    JsonBox lastPlayedGame;
    int compatibilityChecks = 0;
    int helpSupportOpenings = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<GameManager> gameManager;
