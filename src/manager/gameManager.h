#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// Starting slot games. Until it is built each call is recorded and logged, and the answers are the fields below.
class GameManager {
public:
    const nlohmann::json& getLastPlayedGame() const { return *lastPlayedGame; }
    // The support: the support chat where there is one, else a mail to the support address.
    void openHelpSupport() { record("openHelpSupport"); }

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    JsonBox lastPlayedGame;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<GameManager> gameManager;
