#pragma once

#include "engine/core/Global.h"

// Offer blocks and offer pages. For now only what the player-state store calls: both are recorded and do
// nothing else until the offers are built.
class OfferManager {
public:
    void reset();
    void checkGameSpinOffer();

    // What was asked of it so far (tests read these).
    int resets = 0;
    int spinOfferChecks = 0;
};

extern engine::Global<OfferManager> offerManager;
