#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Seasonal decorations from the server configuration. Until it is built each call is recorded and logged.
class SeasonEventManager {
public:
    void init(const nlohmann::json& seasons);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<SeasonEventManager> seasonEventManager;
