#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// Loyalty ranks and their benefits. Until it is built each call is recorded
// and logged, and `checkLoyaltyData` answers at once. Until the loyalty
// details arrive with it, the player holds no rank.
class LoyaltyManager : public RecordedCalls {
public:
    LoyaltyManager() : RecordedCalls("loyaltyManager") {}
    void setLevelDetailsData(const nlohmann::json& details);
    void setLoyaltyLevelUpPoints(const nlohmann::json& points);
    void openLoyaltyLayerByServer(const nlohmann::json& data, const nlohmann::json& type);
    void setGifting(const nlohmann::json& surprise);
    void refreshLoyaltyOffer(const nlohmann::json& offer);
    void openStateUpOverlay(const nlohmann::json& level);
    void resetRewards();
    void setBlockServerOffers(bool block);
    void checkLoyaltyData(std::function<void()> onDone = {}, std::function<void()> onError = {});
    // Opened by a teaser action; recorded until the feature is built.
    void showOverlay() { record("showOverlay"); }
    // Opened from the shop, which comes back through hideCallback when the
    // loyalty overlay closes; recorded (the callback kept) until built.
    void showOverlay(std::function<void()> hideCallback) {
        record("showOverlay");
        overlayHideCallback = std::move(hideCallback);
    }
    // The logout: its layers are blocked again and the rewards forgotten.
    void reset();
    // 0 (none) to 8; the stand-in answers currentRank.
    int getCurrentRank() const { return currentRank; }
    // The rank's name in asset and text keys; "none" outside 1 to 8.
    static std::string getLoyaltyRankName(int rank);

    // The stand-in's state (tests set and read these).
    int rewardResets = 0;
    bool serverOffersBlocked = true;
    int dataChecks = 0;
    int resets = 0;
    int currentRank = 0;
    std::function<void()> overlayHideCallback;
};

extern engine::Global<LoyaltyManager> loyaltyManager;
