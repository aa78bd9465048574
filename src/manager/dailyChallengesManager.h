#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The daily challenges. Until it is built each call is recorded and logged.
class DailyChallengesManager : public RecordedCalls {
public:
    DailyChallengesManager() : RecordedCalls("dailyChallengesManager") {}
    void setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus);
};

extern engine::Global<DailyChallengesManager> dailyChallengesManager;
