#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"

// The risky bar event. Until it is built each call is recorded and logged,
// its pack is never ready, and its pack load ends after the time a test sets
// (at once otherwise), failing when a test says so. It keeps the heartbeat's
// record and the pushed progress for the gem counts and tells its update
// listeners of each change; the risk countdown does not tick yet.
class RiskyBarManager : public RecordedCalls {
public:
    RiskyBarManager();
    ~RiskyBarManager();
    // Calls back when the load ends, whatever its result.
    void loadAssetsFromServer(std::function<void()> callback);
    bool isFeatureReady() const { return featureReady; }
    void updateData(const nlohmann::json& data);
    void updateProgress(const nlohmann::json& payload);
    void showRiskFailNotification();
    void resetView();

    // The gems shown: 0 without a record; in a risk round the share of the
    // countdown left (12 at a full countdown), else `collectedItems`.
    double getCollectedItems() const;
    // `totalCollectableItems`, 0 without it.
    double getTotalCollectableItems() const;
    // Called without arguments after every change of the record.
    void addUpdateListener(const std::string& key, std::function<void()> fn);
    void removeUpdateListener(const std::string& key);
    bool hasUpdateListener(const std::string& key) const { return listeners_.has(key); }

    // The stand-in's state (tests set these).
    bool featureReady = false;
    std::int64_t packLoadMs = 0;
    bool packLoadFails = false;

private:
    std::unique_ptr<nlohmann::json> record_;
    TaggedListeners<> listeners_;
};

extern engine::Global<RiskyBarManager> riskyBarManager;
