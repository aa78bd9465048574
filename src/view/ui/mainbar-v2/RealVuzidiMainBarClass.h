#pragma once

#include "engine/core/Global.h"

// The real-money lobby's top bar, made only in the edition that has it.
// Until it is built: its shown and wait states, recorded.
class RealVuzidiMainBarClass {
public:
    bool isInited() const { return inited; }
    void show() { shown = true; }
    void showWaitState(bool on) { waitState = on; }

    bool inited = false;
    bool shown = false;
    bool waitState = false;

    void init();
    void hide(bool atOnce = false);
    int inits = 0;
};

extern engine::Global<RealVuzidiMainBarClass> mainRealVuzidiBar;
