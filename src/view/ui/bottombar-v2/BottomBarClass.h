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
};

extern engine::Global<BottomBar> bottomBar;
