#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The treasure-chest event. Until it is built each call is recorded and
// logged, and the answers are the fields below (its event is listed once it
// is ready); `autoShow` opens the chest
// screen through the screen manager (a test registers a screen there; with
// none registered the callback runs at once) and `loadTasks` answers true.
class RevarevsTreasureManager : public RecordedCalls {
public:
    RevarevsTreasureManager() : RecordedCalls("revarevsTreasureManager") {}
    static constexpr const char* kOverlay = "src.view.revarevs-treasure.overlay";

    bool isFeatureEnabled() const { return featureEnabled; }
    bool isReady() const { return ready; }
    // Its game-view event once the chest data is loaded, else null.
    nlohmann::json getInGameEventConfig() const;
    void updateData(const nlohmann::json& chest);
    void autoShow(std::function<void()> callback);
    void loadTasks(std::function<void(bool)> onComplete);

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    bool ready = false;
    int autoShows = 0;
    int taskLoads = 0;
};

extern engine::Global<RevarevsTreasureManager> revarevsTreasureManager;
