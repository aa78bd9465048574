#pragma once

#include <cstdint>

#include "engine/core/Global.h"

// Game-analytics events (tutorial steps, level-ups, earned chips), sent only
// in the main edition on Android with the analytics switch on.
class AnalyticsManager {
public:
    static constexpr const char* kMainBundleId = "de.vantrel.glimmora";

    bool isTrackingAllowed();
    void trackTutorialStepComplete(int step);
    void trackLevelup(std::int64_t level, std::int64_t chips);
    void trackEarnedChips(std::int64_t chips, bool wasPurchase = false);
    // Spending is not reported.
    void trackSpendChips(std::int64_t chips);
};

extern engine::Global<AnalyticsManager> analyticsManager;
