/*
 * Forwards game events to the native plug-in, with every sending method asking isTrackingAllowed()
 * first and dropping the event silently when it says no.
 */
#include "src/manager/analyticsManager.h"

#include "engine/platform/native/NativePlugin.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"

engine::Global<AnalyticsManager> analyticsManager;

bool AnalyticsManager::isTrackingAllowed() {
    auto& plugin = engine::platform::nativePlugin();
    // The plug-in's presence is tested first, so the short-circuit keeps getBundleId() from being
    // asked of a missing plug-in; the answer is worked out anew for each event.
    return plugin.present() && deviceConfig->isAndroidDevice() && firebaseManager->isTrackingEnabled() &&
           plugin.getBundleId() == kMainBundleId;
}

void AnalyticsManager::trackTutorialStepComplete(int step) {
    if (isTrackingAllowed()) engine::platform::nativePlugin().trackTutorialCompleteEvent(step);
}

void AnalyticsManager::trackLevelup(std::int64_t level, std::int64_t chips) {
    if (isTrackingAllowed()) engine::platform::nativePlugin().trackLevelup(level, chips);
}

void AnalyticsManager::trackEarnedChips(std::int64_t chips, bool wasPurchase) {
    if (isTrackingAllowed()) engine::platform::nativePlugin().trackEarnedChips(chips, wasPurchase);
}

void AnalyticsManager::trackSpendChips(std::int64_t) {}
