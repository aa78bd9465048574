#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The spin-rewards event (made while its event runs). Until it is built each call is recorded and logged.
class SpinRewardEventManager : public RecordedCalls {
public:
    SpinRewardEventManager() : RecordedCalls("spinRewardEventManager") {}
    void setTheme(const nlohmann::json& theme);
    void set(const nlohmann::json& data);
    void setStatus(const nlohmann::json& percentage, const nlohmann::json& round);
    void showClaimNotification(const nlohmann::json& amount);
    void showRestartNotification(const nlohmann::json& reward);
    // Its own min-bet notice once per new minimum bet, then onDone (at once here).
    void showMinBetLayer(std::function<void()> onDone);
};

extern engine::Global<SpinRewardEventManager> spinRewardEventManager;
