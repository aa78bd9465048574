#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"

// The slot games' manager. Until it is built: games unlocked by an item are
// recorded.
class GameManager {
public:
    void unlockGameByPayment(const std::string& slug);

    std::vector<std::string> unlockedByPayment;
};

extern engine::Global<GameManager> gameManager;
