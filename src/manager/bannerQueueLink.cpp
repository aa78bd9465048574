/*
 * Forwards banner requests to the handlers that have been set, testing each before use, so callers
 * need no test of their own. Without a handler the two show calls log and return, the type query
 * answers with an empty string and hiding silently does nothing.
 */
#include "src/manager/bannerQueueLink.h"

#include "engine/core/Log.h"

engine::Global<BannerQueueLink> bannerQueueLink;

void BannerQueueLink::showForced(notificationDataVO record, bool lockInView) const {
    if (!forced) {
        engine::log::info("no banner subsystem for the banner " + record.p_notificationType);
        return;
    }
    forced(std::move(record), lockInView);
}

void BannerQueueLink::showWaiting(std::int64_t delayMs) const {
    if (!waiting) {
        engine::log::info("no banner subsystem for the waiting banners");
        return;
    }
    waiting(delayMs);
}

std::string BannerQueueLink::visibleType() const { return visible ? visible() : std::string(); }

void BannerQueueLink::hideCurrent() const {
    if (hide) hide();
}
