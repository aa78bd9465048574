#pragma once

#include "engine/core/Global.h"

// Loaded at start-up for the feedback popup; asking whether feedback is
// wanted has no effect.
class FeedbackManager {
public:
    void checkFeedbackRequested() {}
};

extern engine::Global<FeedbackManager> feedbackManager;
