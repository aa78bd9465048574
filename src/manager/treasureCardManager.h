#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// Treasure cards. Until it is built each call is recorded and logged, and the answers are the fields below.
class TreasureCardManager : public RecordedCalls {
public:
    TreasureCardManager() : RecordedCalls("treasureCardManager") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    bool isFeatureUnlocked() const { return featureUnlocked; }
    void updateData(const nlohmann::json& payload, const nlohmann::json& fullRefresh, const nlohmann::json& checkNotification);
    double getUnlockLevel() const { return unlockLevel; }
    void callGetCompilations();
    void showPackageUnboxing(const nlohmann::json& itemData);
    // Opened by a teaser action; recorded until the feature is built.
    void openTreasureCard() { record("openTreasureCard"); }
    // The logout: forgets the player's unlock.
    void reset();

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    bool featureUnlocked = false;
    double unlockLevel = 0;
    int resets = 0;
};

extern engine::Global<TreasureCardManager> treasureCardManager;
