#pragma once

#include <functional>

#include "engine/core/Global.h"

// The treasure chests. Until they are built: `autoShow` opens the chest
// screen through the screen manager (a test registers a screen there; with
// none registered the callback runs at once) and `loadTasks` answers true.
class RevarevsTreasureManager {
public:
    static constexpr const char* kOverlay = "src.view.revarevs-treasure.overlay";

    void autoShow(std::function<void()> callback);
    void loadTasks(std::function<void(bool)> onComplete);

    // What was asked of it so far (tests read these).
    int autoShows = 0;
    int taskLoads = 0;
};

extern engine::Global<RevarevsTreasureManager> revarevsTreasureManager;
