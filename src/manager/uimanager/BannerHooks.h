#pragma once

#include <functional>

struct notificationDataVO;

// The in-game banner layer and its queue as the screen manager's banner
// gate calls them; the banner subsystem installs its layer with
// uiManager->setBannerLayer. Without one, a banner that passes the gate is
// logged and its hide callback runs at once, so the queue moves on.
class BannerLayerHooks {
public:
    virtual ~BannerLayerHooks() = default;
    virtual void show(const notificationDataVO& record, std::function<void(const notificationDataVO&)> onHide) = 0;
    virtual void forceHide() = 0;
    // The queue forgets its current banner.
    virtual void onForceHideNotification() = 0;
    // The queue takes the next waiting record (the push table asks after it
    // stored one).
    virtual void showNotificationsDelayed() {}
    virtual void toFront() {}
};
