#pragma once

#include <string>

#include "engine/core/Global.h"

// The store back end of the device's target store. Until the back ends are
// built: which one was chosen and whether it was initialised, recorded.
class StoreManager {
public:
    // "apple", "google", "amazon" or "huawei".
    void useBackEnd(const std::string& kind);
    void init();

    // What was asked of it so far (tests read these).
    std::string backEnd;
    int inits = 0;
};

extern engine::Global<StoreManager> storeManager;
