#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The daily challenges. Until it is built each call is recorded and logged.
class DailyChallengesManager {
public:
    void setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<DailyChallengesManager> dailyChallengesManager;
