#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The match-three card game. Until it is built each call is recorded and
// logged; the availability flag is what tests set, and `checkStatus`
// answers at once.
class Match3Manager {
public:
    // The feature "matchthree".
    bool isFeatureEnabled() const;
    bool isAvailable() const { return available; }
    void setAvailable(const nlohmann::json& available);
    // A given callback runs at once until the game is built.
    void checkStatus(std::function<void()> callback = {});

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool available = false;
    int statusChecks = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<Match3Manager> match3Manager;
