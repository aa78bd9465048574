#pragma once

#include "engine/core/Global.h"

// The side menu. Until it is built: its shown state, recorded.
class SideBar {
public:
    void show() { shown = true; }
    void hide(bool atOnce = false);

    bool shown = false;

    void init(bool flag);
    int inits = 0;
};

extern engine::Global<SideBar> sideBar;
