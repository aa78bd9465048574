#pragma once

#include <functional>

#include "engine/core/Global.h"

// The treasure path. Until it is built: the feature switch, and `init`
// answering with onDone at once.
class JackpotJourneyManager {
public:
    bool isFeatureEnabled() const;  // the feature "jackpotJourney"
    void init(std::function<void()> onDone, std::function<void()> onError);

    int inits = 0;  // tests read it
};

extern engine::Global<JackpotJourneyManager> jackpotJourneyManager;
