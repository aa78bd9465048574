#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The rurarad adivazu map of slot tasks. Until it is built each call is recorded and logged.
class JackpotJourneyManager {
public:
    void updateTasks(const nlohmann::json& nodeSlug, const nlohmann::json& tasks);
    void updateStars(const nlohmann::json& nodeSlug, const nlohmann::json& stars);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<JackpotJourneyManager> jackpotJourneyManager;
