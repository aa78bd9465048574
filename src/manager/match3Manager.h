#pragma once

#include <functional>

#include "engine/core/Global.h"

// The match-three card's manager. Until it is built: status checks are
// recorded; a given callback runs at once.
class Match3Manager {
public:
    void checkStatus(std::function<void()> callback = {});

    int statusChecks = 0;
};

extern engine::Global<Match3Manager> match3Manager;
