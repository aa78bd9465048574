#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "src/data/vo/notificationDataVO.h"

// How the features below the banner subsystem reach the banner queue: the
// banner subsystem sets the links at start-up. Unset, a call is logged and
// dropped.
struct BannerQueueLink {
    std::function<void(notificationDataVO record, bool lockInView)> forced;
    std::function<void(std::int64_t delayMs)> waiting;
    std::function<std::string()> visible;
    std::function<void()> hide;

    // Shows the record at once (the queue's forced path).
    void showForced(notificationDataVO record, bool lockInView = false) const;
    // The queue takes the next waiting record after delayMs.
    void showWaiting(std::int64_t delayMs) const;
    // The type of the banner on screen (the module path of one named by its
    // path); empty when none is visible.
    std::string visibleType() const;
    // Removes the banner on screen and lets the queue go on.
    void hideCurrent() const;
};

extern engine::Global<BannerQueueLink> bannerQueueLink;
