#pragma once

#include "engine/core/Global.h"

// The lobby's top bar. Until it is built: `reset` at logout, and the shown
// and wait states the screen manager sets, recorded.
class MainBarClass {
public:
    void reset();
    bool isInited() const { return inited; }
    void show() { shown = true; }
    void hide(bool atOnce = false);
    void showWaitState(bool on) { waitState = on; }

    // What was asked of it so far (tests set and read these).
    int resets = 0;
    bool inited = false;
    bool shown = false;
    bool waitState = false;

    // Builds the bar (until it is built: marks it initialised).
    void init();
    int inits = 0;
};

extern engine::Global<MainBarClass> mainBar;
