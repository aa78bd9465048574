#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The treasure path: the map of slot tasks. Until it is built each call is
// recorded and logged, and `init` answers with onDone at once.
class JackpotJourneyManager : public RecordedCalls {
public:
    JackpotJourneyManager() : RecordedCalls("jackpotJourneyManager") {}
    // The feature "jackpotJourney".
    bool isFeatureEnabled() const;
    // Whether the player's level reaches the journey's (a test says so).
    bool hasLevelReached() const { return levelReached; }
    // Its game-view event.
    nlohmann::json getInGameEventConfig() const;
    void init(std::function<void()> onDone, std::function<void()> onError);
    void updateTasks(const nlohmann::json& nodeSlug, const nlohmann::json& tasks);
    void updateStars(const nlohmann::json& nodeSlug, const nlohmann::json& stars);
    // Opened by a teaser action; recorded until the feature is built.
    void showInfoLayer() { record("showInfoLayer"); }
    // Whether the journey's panel beside the slot is in view; recorded.
    void setGameVisible(bool state);
    // Fetches the journey's map again (a level-up may have opened it); recorded.
    void serverJourneyGet() { record("serverJourneyGet"); }

    // The stand-in's state (tests set and read these).
    int inits = 0;
    bool levelReached = false;
    bool gameVisible = false;
};

extern engine::Global<JackpotJourneyManager> jackpotJourneyManager;
