#pragma once

#include "engine/core/Global.h"

// Registers the player with the support chat.
class IntercomManager {
public:
    // A failure is logged and goes no further.
    void registerUser();
};

extern engine::Global<IntercomManager> intercomManager;
