/*
 * Binds the spring theme and its live banner to the shared calendar core and registers a factory
 * for it under the spring key, together with the spring modules.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"

#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"

#include <memory>

namespace dbc {

Edition spring20Edition() {
    Edition edition;
    edition.theme = spring20Theme();
    edition.liveBannerPath = DbcLivestreamNotification::kModule;
    return edition;
}

// The hook needs the finished core, so it runs in the body, after the base is built.
Spring20Manager::Spring20Manager() : CalendarCore(spring20Edition()) { hookLiveDrawBanner(*this); }

void registerSpring20() {
    dbcManager->registerGeneration(kSpring20Key, [] { return std::make_unique<Spring20Manager>(); });
    registerSpring20Modules();
}

}  // namespace dbc
