#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"

// The ball-drop game, made at the start of the app. Until it is built each
// call is recorded and logged; what it already does is count the balls the
// casino socket reports and announce new ones with a banner.
class TheBallManager : public RecordedCalls {
public:
    TheBallManager() : RecordedCalls("theBallManager") {}
    // Listens to every casino-socket message (listener "theBall").
    void init();
    void reset();
    // Opened by a teaser action or the banner; recorded until the feature is built.
    void openBallBoard() { record("openBallBoard"); }
    // The balls of the current game the player holds; 0 without data.
    int getBalls() const { return balls_; }
    // A socket message: a higher ballsCollected queues the ball banner.
    void onSocketMessage(const nlohmann::json& message);
    // Progress towards the next ball in whole percent (0 to 100); what tests
    // set until the feature is built.
    int getProgressBar() const { return progress_; }
    // New ball data (set by tests until the feature is built): tells the listeners.
    void setBallData(int balls, int progress);
    // Listeners called after every change of the ball data; the same tag replaces.
    void addUpdateListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }

private:
    int balls_ = 0;
    int progress_ = 0;
    TaggedListeners<> listeners_;
};

extern engine::Global<TheBallManager> theBallManager;
