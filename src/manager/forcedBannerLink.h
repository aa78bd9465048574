#pragma once

#include <functional>

#include "engine/core/Global.h"
#include "src/data/vo/notificationDataVO.h"

// How the features below the banner subsystem show a banner at once: the
// banner subsystem sets `show` at start-up. Unset, the banner is logged and
// dropped.
struct ForcedBannerLink {
    std::function<void(notificationDataVO record, bool lockInView)> show;

    void operator()(notificationDataVO record, bool lockInView = false) const;
};

extern engine::Global<ForcedBannerLink> forcedBanner;
