#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The calls the login makes on feature managers that are not built yet (or
// lack the operation): each is recorded and logged as one debug line until
// its owner exists, then it forwards there.
class LoginNeighbours {
public:
    // adManager: holds ads back for `ms`.
    void enableAdBlock(int ms = 5000);
    // seasonEventManager: starts the season decoration of the list.
    void initSeasonEvents(const nlohmann::json& seasonEvents);

    std::vector<std::string> calls;  // "adManager.enableAdBlock", ... (tests read it)

private:
    void record(const std::string& call);
};

extern engine::Global<LoginNeighbours> loginNeighbours;
