#pragma once

#include "engine/core/Global.h"

// Rewarded videos and interstitials. For now only the spin-count check, which shows nothing yet.
class AdManager {
public:
    void checkGameSpinInterstitial();

    // What was asked of it so far (tests read these).
    int spinChecks = 0;

    void disableAdBlock();
    int adBlockEnds = 0;
};

extern engine::Global<AdManager> adManager;
