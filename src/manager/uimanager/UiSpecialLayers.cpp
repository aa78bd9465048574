// The banner gate and the entry points through which other parts of the app
// open the scratch-card, welcome and shop screens.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerHooks.h"
#include "src/manager/uimanager/FrameLinks.h"

namespace {

// Jackpot and fortune broadcasts share one throttle end, so either of them holds back the other.
// The same slugs with another target are not throttled.
bool isThrottledBanner(const notificationDataVO& record) {
    return record.p_notificationTarget == "broadcast" &&
           (record.p_notificationSlug == "jackpot" || record.p_notificationSlug == "fortune");
}

}  // namespace

// --- Banner gate -----------------------------------------------------------------

void UiBlockers::showIngameNotification(const notificationDataVO* record,
                                        std::function<void(const notificationDataVO&)> onHideCallback) {
    if (!record) return;
    if (!record->p_notificationType.empty()) {
        apteligentManager->logBreadcrump("Show IngameNotification:" + record->p_notificationType);
    }
    if (isThrottledBanner(*record)) {
        const auto now = static_cast<double>(dataManager->getServerTime());
        // With server time 1000 and a delay of 60 the end is set to 1060: a second such banner at
        // 1030 is refused, one at 1060 passes. A refusal returns before the end is moved, so
        // repeated refusals do not lengthen the wait.
        if (now < bannerThrottleEnd_) {
            engine::log::debug("uiManager.showIngameNotification refused " + record->p_notificationSlug);
            // A banner that is not shown still gets its hide callback, at once and before this
            // method returns, so a caller that continues on the hide is not left waiting.
            if (onHideCallback) onHideCallback(*record);
            return;
        }
        bannerThrottleEnd_ = now + dataManager->getNotificationDelay();
    }
    if (!bannerLayer_) {
        engine::log::debug("uiManager.showIngameNotification without a banner layer " + record->p_notificationSlug);
        if (onHideCallback) onHideCallback(*record);
        return;
    }
    bannerLayer_->show(*record, std::move(onHideCallback));
}

void UiBlockers::forceHideIngameNotification() {
    if (!bannerLayer_) return;
    bannerLayer_->forceHide();
    bannerLayer_->onForceHideNotification();
}

void UiBlockers::notificationLayerToFront() {
    if (bannerLayer_) bannerLayer_->toFront();
}

// --- Welcome message, shop, fortune wheel ---------------------------------------------

void UiBlockers::showWelcomeMessage(const nlohmann::json& params) {
    // The timer fires after this call has returned, so params is captured by value. The weak
    // pointer is tested first, which ends the callback when alive_ is gone by then.
    engine::runtime().performWithDelay(1000, [this, alive = std::weak_ptr(alive_), params](const engine::TimerEvent&) {
        if (alive.expired()) return;
        frameLinks->showWelcomeMessage(params);
    });
}

void UiBlockers::openShop(const nlohmann::json& showStatus) { frameLinks->openShop(showStatus); }

// The fortune wheel is not part of the app: a tap on its banner ends here.
void UiBlockers::showFortuneWheel() {
    engine::log::debug("uiManager.showFortuneWheel");
}

// A default-constructed json is null, not an empty object, and that null is what the status
// overload passes on.
void UiBlockers::openShop() { openShop(nlohmann::json()); }
