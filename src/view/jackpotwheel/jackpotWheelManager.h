#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The jackpot wheel. Until it is built each call is recorded and logged, and
// the wheel request is counted.
class JackpotWheelManager : public RecordedCalls {
public:
    JackpotWheelManager() : RecordedCalls("jackpotWheelManager") {}
    // The feature "jackpot_wheel".
    bool isFeatureEnabled() const;
    void updateJackpotData(const nlohmann::json& data, const nlohmann::json& showOverlay);
    void showWheelOverlay();
    // The jackpot bet choice before a game: not offered here.
    bool isBetLayerAvailable() const { return betLayerAvailable; }
    // Lets the player choose a bet and calls onBet with it (nothing: no choice).
    void showBetOverlay(const std::string& slug, std::function<void(std::optional<double> bet)> onBet);

    // The stand-in's state (tests set and read these).
    int wheelRequests = 0;
    bool betLayerAvailable = false;
    std::optional<double> chosenBet;
};

extern engine::Global<JackpotWheelManager> jackpotWheelManager;
