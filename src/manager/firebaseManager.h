#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Named analytics events with a parameter table, and the player's analytics
// switch. Events go out only from store builds, never on the Amazon store
// and never without the native plug-in.
class FirebaseManager {
public:
    static constexpr const char* kAppStartEvent = "app_start";

    // The load-time work: one app-start event with an empty table.
    void init();

    // Fills `params` in place (release builds that are not on Amazon) with
    // `category` when given and the player's `level` and `wallet` when known,
    // then sends it from store builds.
    void trackEvent(const std::string& name, nlohmann::json& params, const std::string& category = {});
    void trackEvent(const std::string& name);
    // For a table the caller does not keep.
    void trackEvent(const std::string& name, nlohmann::json&& params, const std::string& category = {}) {
        trackEvent(name, params, category);
    }

    // The switch "trackingAnalytics"; true, and then stored, while unset.
    bool isTrackingEnabled();
    // Nothing stores nothing.
    void setEnabledTracking(std::optional<bool> value);
    // Tells the plug-in to collect or not (nothing: the stored switch) and stores it.
    void switchFireBaseState(std::optional<bool> value = std::nullopt);
};

extern engine::Global<FirebaseManager> firebaseManager;
