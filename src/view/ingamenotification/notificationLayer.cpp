/*
 * Shows one record's banner and tells the caller when it has ended. show() turns the record into a
 * view path, fetches that view from the registry, starts it and inserts what it draws into a group
 * in the stage's top layer. The end runs through one shared callback, whether the view finishes,
 * throws or was not found. The two queue hooks go straight on to ingameNotificationManager.
 */
#include "src/view/ingamenotification/notificationLayer.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/display/ScreenKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/ingamenotification/customNotifications/customNotifications.h"
#include "src/view/ingamenotification/ingameNotification.h"
#include "src/view/webview/SlotSide.h"

engine::Global<NotificationLayer> notificationLayer;

namespace {

// An "end" line without a reason means that the view itself reported its end; "no view" and
// "failed" come from show().
void traceBanner(const char* action, const notificationDataVO& record, const std::string& view,
                 const char* reason = nullptr) {
    if (!engine::trace::enabled()) return;
    nlohmann::json line = {{"action", action},         {"view", view},
                           {"id", record.p_id},        {"target", record.p_notificationTarget},
                           {"type", record.p_notificationType}, {"slug", record.p_notificationSlug}};
    if (reason) line["reason"] = reason;
    engine::trace::emit("banner", line);
}

}  // namespace

std::string NotificationLayer::viewPathFor(const notificationDataVO& record) {
    if (!record.p_custom) return kGenericView;
    // A custom record's own path wins over its type. Without a path, the type "gift" gives
    // "src.view.ingamenotification.customNotifications.giftNotification".
    if (!record.p_notificationPath.empty()) return record.p_notificationPath;
    return std::string(kCustomPrefix) + record.p_notificationType + "Notification";
}

const std::shared_ptr<engine::Group>& NotificationLayer::group() {
    // A removed group is replaced by a new one, so ask group() each time instead of keeping the
    // pointer.
    if (!group_ || group_->isRemoved()) {
        group_ = engine::Group::create(engine::stage().topLayer().get());
        group_->setName(kGroupName);
        // A touch on a banner never reaches what lies below it.
        group_->addTouchListener([](const engine::TouchEvent&) { return true; });
        group_->addTapListener([](const engine::TapEvent&) { return true; });
        // Banners drop over the top bar; a running slot's page gives way
        // below them so that they show in full.
        slotside::keepClear(group_, slotside::Edge::Top);
    }
    return group_;
}

void NotificationLayer::show(const notificationDataVO& record,
                             std::function<void(const notificationDataVO&)> onHide) {
    auto& layer = group();
    // Must run before current_ changes below, because it hides the banner through current_.
    forceHide();
    const std::string path = viewPathFor(record);
    current_ = bannerViews->get(path);
    // The end can come long after the caller's record is gone, so the callbacks share this copy.
    auto shown = std::make_shared<const notificationDataVO>(record);
    if (!current_) {
        engine::log::warn("banner layer: no banner view registered for " + path);
        traceBanner("end", *shown, path, "no view");
        if (onHide) onHide(*shown);
        return;
    }
    traceBanner("show", *shown, path);
    // Keeps this view alive through the rest of the call, even if an onHide calls show() again and
    // replaces current_.
    auto view = current_;
    // The end goes to the queue once, whatever the view does.
    auto reported = std::make_shared<bool>(false);
    // The flag is shared because std::function may copy the lambda, and it is set before onHide so
    // that a nested end finds it set.
    auto ended = [shown, path, reported, onHide = std::move(onHide)](const char* reason) {
        if (*reported) return;
        *reported = true;
        traceBanner("end", *shown, path, reason);
        if (onHide) onHide(*shown);
    };
    try {
        view->init(*shown, [ended] { ended(nullptr); });
    } catch (const std::exception& e) {
        engine::log::error("banner view " + path + " failed to start: " + e.what());
        // If the view reports its end while being hidden, that report counts and the "failed" one
        // below does nothing.
        view->forceHideNotification();
        ended("failed");
        return;
    }
    if (auto banner = view->getView()) {
        engine::screenkinds::tag(banner, "banner", path);
        layer->insert(banner);
    }
    toFront();
}

void NotificationLayer::forceHide() {
    if (!current_ || !current_->getView()) return;
    current_->forceHideNotification();
    engine::trace::emit("banner", {{"action", "forceHide"}});
}

void NotificationLayer::onForceHideNotification() { ingameNotificationManager->onForceHideNotification(); }

void NotificationLayer::showNotificationsDelayed() { ingameNotificationManager->showNotificationsDelayed(); }

void NotificationLayer::toFront() { group()->toFront(); }

void registerBannerViews(BannerViewRegistry& registry) {
    registry.add(NotificationLayer::kGenericView, [] { return IngameNotification::create(); });
    registerCustomBannerViews(registry);
}

void installNotificationLayer() {
    // The views are registered before uiManager gets the layer, so a show that comes through it
    // finds them.
    registerBannerViews(*bannerViews);
    linkFeatureBanners();
    uiManager->setBannerLayer(&*notificationLayer);
}
