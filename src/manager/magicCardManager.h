#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"

// The scratch cards' manager. Until it is built: the card sets the player
// holds are what a test puts into `cardTypes`.
class MagicCardManager {
public:
    std::vector<std::string> getAllAvailableCardTypes() const;

    std::vector<std::string> cardTypes;
};

extern engine::Global<MagicCardManager> magicCardManager;
