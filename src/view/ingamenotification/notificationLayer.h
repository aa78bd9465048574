#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "src/manager/uimanager/BannerHooks.h"

namespace engine {
class Group;
}
class BannerView;
class BannerViewRegistry;

// The one place in-game banners are drawn: a group above every scene that
// swallows touches, raised to the front at each show. It picks the record's
// view from the banner view registry: the generic banner for a standard
// record, the record's module path, or the custom view named by its type.
class NotificationLayer final : public BannerLayerHooks {
public:
    static constexpr const char* kGenericView = "src.view.ingamenotification.ingameNotification";
    // The name of the group that holds the banners in the top layer.
    static constexpr const char* kGroupName = "notificationLayer";
    static constexpr const char* kCustomPrefix = "src.view.ingamenotification.customNotifications.";

    // The module path of the view that draws the record.
    static std::string viewPathFor(const notificationDataVO& record);

    void show(const notificationDataVO& record, std::function<void(const notificationDataVO&)> onHide) override;
    void forceHide() override;
    void onForceHideNotification() override;
    void showNotificationsDelayed() override;
    void toFront() override;

    // Made on first use in the stage's top layer.
    const std::shared_ptr<engine::Group>& group();
    // The view of the last record shown (it stays set after its banner ended).
    const std::shared_ptr<BannerView>& currentView() const { return current_; }

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<BannerView> current_;
};

extern engine::Global<NotificationLayer> notificationLayer;

// The banner subsystem's own views: the generic banner.
void registerBannerViews(BannerViewRegistry& registry);
// Registers the views and installs the layer as the screen manager's banner
// layer; the start-up calls it once.
void installNotificationLayer();
