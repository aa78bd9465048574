#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Treasure cards. Until it is built each call is recorded and logged, and the answers are the fields below.
class TreasureCardManager {
public:
    bool isFeatureEnabled() const { return featureEnabled; }
    bool isFeatureUnlocked() const { return featureUnlocked; }
    void updateData(const nlohmann::json& payload, const nlohmann::json& fullRefresh, const nlohmann::json& checkNotification);
    double getUnlockLevel() const { return unlockLevel; }
    void callGetCompilations();
    void showPackageUnboxing(const nlohmann::json& itemData);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;
    bool featureUnlocked = false;
    double unlockLevel = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<TreasureCardManager> treasureCardManager;
