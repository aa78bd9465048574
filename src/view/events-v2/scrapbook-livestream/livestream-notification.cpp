#include "src/view/events-v2/scrapbook-livestream/livestream-notification.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"

void LivestreamNotification::build(Banner& banner) {
    const std::string theme = engine::json::getString(banner.record.p_notificationData.get(), "theme", "", "livestream banner");
    picture(banner, "bg",
            "events/" + theme + "/notification/livestream_" + localizationManager->getLocaleShort() + ".png");
}

// The picture's top edge 5 points above the banner's origin.
void LivestreamNotification::place(Banner& banner) {
    auto* bg = banner.pictures->find("bg");
    if (!bg || !bg->group) return;
    putPicture(banner, "bg", 0, bg->group->height() / 2 - 5);
}

void LivestreamNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

void registerLivestreamNotification(BannerViewRegistry& registry) {
    registry.add(LivestreamNotification::kModule, [] { return LivestreamNotification::create(); });
}
