#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/uimanager/BarLinks.h"

// The lobby's bars as the screen frame reaches them, recording what was
// asked. link() puts them into the links (after the app's reset, which
// drops the links); they unlink themselves when they go.
struct RecordingTopBar : TopBarLink {
    bool isInited() const override { return inited; }
    void show() override { shown = true; }
    void hide(bool) override { shown = false; }
    void showWaitState(bool on) override { waitState = on; }
    void reset() override {
        ++resets;
        engine::log::debug("mainBar.reset");
    }
    void bigChipRain(const nlohmann::json&, std::function<void()> onComplete) override {
        ++rains;
        if (onComplete) onComplete();
    }
    bool inited = false, shown = false, waitState = false;
    int resets = 0, rains = 0;
};

struct RecordingStripBar : StripBarLink {
    void show() override { shown = true; }
    void hide(bool) override { shown = false; }
    bool shown = false;
};

struct RecordingBars {
    void link() {
        barLinks->mainBar = &top;
        barLinks->bottomBar = &bottom;
        barLinks->sideBar = &side;
    }
    ~RecordingBars() {
        if (!barLinks.exists()) return;
        barLinks->unlink(&top);
        barLinks->unlink(&bottom);
        barLinks->unlink(&side);
    }
    RecordingTopBar top;
    RecordingStripBar bottom, side;
};
