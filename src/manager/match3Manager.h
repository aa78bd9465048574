#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The match-three card game. Until it is built each call is recorded and
// logged; the availability flag is what tests set, and `checkStatus`
// answers at once.
class Match3Manager : public RecordedCalls {
public:
    Match3Manager() : RecordedCalls("match3Manager") {}
    // The feature "matchthree".
    bool isFeatureEnabled() const;
    bool isAvailable() const { return available; }
    void setAvailable(const nlohmann::json& available);
    // A given callback runs at once until the game is built.
    void checkStatus(std::function<void()> callback = {});

    // The stand-in's state (tests set and read these).
    bool available = false;
    int statusChecks = 0;
};

extern engine::Global<Match3Manager> match3Manager;
