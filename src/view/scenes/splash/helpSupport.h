#pragma once

#include "engine/core/Global.h"

// The splash's help button opens the support (the game manager's
// openHelpSupport: support chat or mail). The game manager is built with
// the lobby; until then a tap is counted and logged here.
class SplashHelp {
public:
    void openHelpSupport();

    int opened = 0;
};

extern engine::Global<SplashHelp> splashHelp;
