#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The channel-socket competition (made while one runs). Until it is built each call is recorded and logged.
class DerbyManager {
public:
    void showAchievementWon(const nlohmann::json& payload);
    void showMetaAchievementWon(const nlohmann::json& payload);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<DerbyManager> derby;
