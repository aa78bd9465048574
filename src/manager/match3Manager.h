#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The match-three card game. Until it is built each call is recorded and logged.
class Match3Manager {
public:
    // The feature "matchthree".
    bool isFeatureEnabled() const;
    void setAvailable(const nlohmann::json& available);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<Match3Manager> match3Manager;
