#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The treasure path: the map of slot tasks. Until it is built each call is
// recorded and logged, and `init` answers with onDone at once.
class JackpotJourneyManager {
public:
    // The feature "jackpotJourney".
    bool isFeatureEnabled() const;
    void init(std::function<void()> onDone, std::function<void()> onError);
    void updateTasks(const nlohmann::json& nodeSlug, const nlohmann::json& tasks);
    void updateStars(const nlohmann::json& nodeSlug, const nlohmann::json& stars);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    int inits = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<JackpotJourneyManager> jackpotJourneyManager;
