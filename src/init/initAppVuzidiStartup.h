#pragma once

#include <functional>

#include "engine/core/Global.h"

// The casino's start after each login: the lobby's managers and bars, then
// the steps that load the lobby and present the start-up popups. Until it is
// built, each call is recorded.
class InitAppVuzidiStartup {
public:
    void init();
    void hide();
    void loadVuzidi(std::function<void()> onComplete = {}, bool newUser = false);

    // What was asked of it so far (tests read these).
    int inits = 0;
    int casinoStarts = 0;
};

extern engine::Global<InitAppVuzidiStartup> initAppVuzidiStartup;
