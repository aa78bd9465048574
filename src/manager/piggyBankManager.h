#pragma once

#include <functional>

#include "engine/core/Global.h"

// The piggy bank. Until it is built: the feature switch, and `init`
// answers at once.
class PiggyBankManager {
public:
    bool isFeatureEnabled() const;  // the feature "piggybankNew"
    void init(std::function<void()> callback);

    int inits = 0;  // tests read it
};

extern engine::Global<PiggyBankManager> piggyBankManager;
