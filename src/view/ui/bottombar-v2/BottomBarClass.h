#pragma once

#include "engine/core/Global.h"

// The lobby's bottom bar. Until it is built: its shown state, recorded.
// It offers no refresh operation.
class BottomBar {
public:
    void init() {}
    void show() { shown = true; }
    void hide(bool flag = false);

    bool shown = false;

    // The casino start's form; the flag is not used.
    void init(bool flag);
    int inits = 0;
};

extern engine::Global<BottomBar> bottomBar;
