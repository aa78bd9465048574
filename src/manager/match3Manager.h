#pragma once

#include <functional>

#include "engine/core/Global.h"

// The match-three card. Until it is built: the feature switch, the
// availability flag tests set, and `checkStatus` answering at once.
class Match3Manager {
public:
    bool isFeatureEnabled() const;  // the feature "matchthree"
    bool isAvailable() const { return available; }
    void checkStatus(std::function<void()> callback);

    bool available = false;
    int statusChecks = 0;
};

extern engine::Global<Match3Manager> match3Manager;
