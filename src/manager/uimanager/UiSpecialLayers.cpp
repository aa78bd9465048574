// The banner gate and the entry points through which other parts of the app
// open the real-prize, scratch-card, welcome and shop screens.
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

constexpr const char* kRealPrizeWon = "src.view.realprizewon.overlay";
constexpr const char* kContext = "uiManager";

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
        if (now < bannerThrottleEnd_) {
            engine::log::debug("uiManager.showIngameNotification refused " + record->p_notificationSlug);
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

// --- Real prize -----------------------------------------------------------------

bool UiBlockers::checkAndOpenRealPrizeLayer(const nlohmann::json& param, const nlohmann::json& fortune,
                                            std::function<void()> callback, bool queue) {
    const std::string slug = engine::json::getString(param, "slug", "", kContext);
    if (slug.find("chips-") != std::string::npos) return false;
    OverlayParams params(nlohmann::json{{"prizepot", param}, {"advData", fortune}});
    params.with("closeCallback", std::move(callback));
    if (queue) {
        uiManager->showOverlayOrQueue(kRealPrizeWon, std::move(params));
    } else {
        uiManager->showOverlay(kRealPrizeWon, std::move(params));
    }
    return true;
}

// --- Welcome message, shop, fortune wheel ---------------------------------------------

void UiBlockers::showWelcomeMessage(const nlohmann::json& params) {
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

void UiBlockers::openShop() { openShop(nlohmann::json()); }
