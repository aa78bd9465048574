/*
 * Scales a purchase's revenue by store and hands it to the native plugin.
 */
#include "src/manager/brazeManager.h"

#include "engine/platform/native/NativePlugin.h"
#include "src/manager/deviceConfigManager.h"

engine::Global<BrazeManager> brazeManager;

void BrazeManager::trackPurchase(const std::string& productId, const std::string& currency, double revenue) {
    // 499 from Google goes out as 4.99.
    if (deviceConfig->getTargetAppStore() == "google") revenue /= 100;
    engine::platform::nativePlugin().trackBrazePurchase(productId, currency, revenue);
}
