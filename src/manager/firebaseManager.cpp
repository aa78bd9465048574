/*
 * Sends named events to the native plug-in and keeps the player's analytics switch in the local
 * configuration. Every event passes through the overload that takes a table by reference, which
 * fills the table first and then decides whether to send it. The switch is not read on that path;
 * it reaches the plug-in through switchFireBaseState.
 */
#include "src/manager/firebaseManager.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"

engine::Global<FirebaseManager> firebaseManager;

namespace {
constexpr const char* kSwitchKey = "trackingAnalytics";
}

void FirebaseManager::init() { trackEvent(kAppStartEvent); }

void FirebaseManager::trackEvent(const std::string& name) {
    // The table needs a name here, since the overload that fills it takes a reference it can
    // change.
    nlohmann::json params = nlohmann::json::object();
    trackEvent(name, params);
}

void FirebaseManager::trackEvent(const std::string& name, nlohmann::json& params, const std::string& category) {
    // Returning here leaves the caller's table exactly as it was.
    if (deviceConfig->isAmazonDevice() || !appConfig->isReleaseBuild) return;
    if (!params.is_object()) params = nlohmann::json::object();
    // Unknown values leave no stale ones behind in a table used before.
    params.erase("category");
    params.erase("level");
    params.erase("wallet");
    if (!category.empty()) params["category"] = category;
    const nlohmann::json& level = dataManager->userField("level");
    if (!level.is_null()) params["level"] = level;
    if (!dataManager->getUserData().is_null()) params["wallet"] = dataManager->getWallet();

    // The table is filled by now, so a release build that is no store build still shows the caller
    // the full parameters.
    if (!appConfig->isStoreBuild()) return;
    auto& plugin = engine::platform::nativePlugin();
    if (!plugin.present()) return;
    plugin.trackFirebaseEvent(name, params.dump());
}

bool FirebaseManager::isTrackingEnabled() {
    nlohmann::json value = dataManager->getLocalConfigValue(kSwitchKey);
    if (value.is_boolean()) return value.get<bool>();
    // Storing the default means the next call finds a real boolean and returns early. A malformed
    // value is not overwritten.
    if (value.is_null()) {
        dataManager->setLocalConfigValue(kSwitchKey, true);
    } else {
        engine::log::once(engine::log::Level::Warn, "trackingAnalytics",
                          "the stored analytics switch is not true or false; it counts as on");
    }
    return true;
}

void FirebaseManager::setEnabledTracking(std::optional<bool> value) {
    if (value) dataManager->setLocalConfigValue(kSwitchKey, *value);
}

void FirebaseManager::switchFireBaseState(std::optional<bool> value) {
    bool enabled = value ? *value : isTrackingEnabled();
    engine::platform::nativePlugin().setFirebaseAnalyticsEnabled(enabled);
    setEnabledTracking(enabled);
}
