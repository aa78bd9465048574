#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The treasure-chest event. Until it is built each call is recorded and
// logged, and the answers are the fields below; `autoShow` opens the chest
// screen through the screen manager (a test registers a screen there; with
// none registered the callback runs at once) and `loadTasks` answers true.
class RevarevsTreasureManager {
public:
    static constexpr const char* kOverlay = "src.view.revarevs-treasure.overlay";

    bool isFeatureEnabled() const { return featureEnabled; }
    void updateData(const nlohmann::json& chest);
    void autoShow(std::function<void()> callback);
    void loadTasks(std::function<void(bool)> onComplete);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;
    int autoShows = 0;
    int taskLoads = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<RevarevsTreasureManager> revarevsTreasureManager;
