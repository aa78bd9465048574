#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The win-and-gain event. Until it is built each call is recorded and logged.
class WinAndGainManager {
public:
    void setData(const nlohmann::json& data);
    void onSockUpdate(const nlohmann::json& payload);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<WinAndGainManager> winAndGainManager;
