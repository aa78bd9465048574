#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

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

private:
    int balls_ = 0;
};

extern engine::Global<TheBallManager> theBallManager;
