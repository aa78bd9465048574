#pragma once

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The ball-drop game, made at the start of the app. Until it is built each
// call is recorded and logged.
class TheBallManager : public RecordedCalls {
public:
    TheBallManager() : RecordedCalls("theBallManager") {}
    void init();
    void reset();
    // Opened by a teaser action; recorded until the feature is built.
    void openBallBoard() { record("openBallBoard"); }
};

extern engine::Global<TheBallManager> theBallManager;
