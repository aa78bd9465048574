#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"

// The scratch cards' manager, as far as the screen manager asks it.
class MagicCardManager {
public:
    // "card1" when the inventory holds a "scratch-card" (available or
    // active), then "card2" for a "scratch-card-spin".
    std::vector<std::string> getAllAvailableCardTypes() const;
};

extern engine::Global<MagicCardManager> magicCardManager;
