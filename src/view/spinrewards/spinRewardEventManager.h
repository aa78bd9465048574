#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The spin-rewards event (made while its event runs). Until it is built each call is recorded and logged.
class SpinRewardEventManager {
public:
    void set(const nlohmann::json& data);
    void setStatus(const nlohmann::json& percentage, const nlohmann::json& round);
    void showClaimNotification(const nlohmann::json& amount);
    void showRestartNotification(const nlohmann::json& reward);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<SpinRewardEventManager> spinRewardEventManager;
