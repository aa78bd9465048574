/*
 * Hands a banner on to the function that start-up code has set.
 */
#include "src/manager/forcedBannerLink.h"

#include "engine/core/Log.h"

engine::Global<ForcedBannerLink> forcedBanner;

void ForcedBannerLink::operator()(notificationDataVO record, bool lockInView) const {
    // Calling an empty std::function throws, so this test has to come first.
    if (!show) {
        engine::log::info("no banner subsystem for the banner " + record.p_notificationType);
        return;
    }
    show(std::move(record), lockInView);
}
