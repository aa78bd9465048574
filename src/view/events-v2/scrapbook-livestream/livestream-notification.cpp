/*
 * Builds one banner picture from a themed, translated file, places it and plays a note when the
 * banner is shown. Each hook gets the banner as its argument, so the object itself keeps just the
 * folder it was created with. Two module paths are registered, one that takes the theme from the
 * record and one with a fixed folder.
 */
#include "src/view/events-v2/scrapbook-livestream/livestream-notification.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/AssetPath.h"

void LivestreamNotification::build(Banner& banner) {
    const std::string theme =
        folder_.empty() ? engine::json::getString(banner.record.p_notificationData.get(), "theme", "", "livestream banner")
                        : folder_;
    // A refused folder asks for nothing; the banner's picture limit ends it.
    if (!kit::isSafeAssetPath(theme)) return engine::log::warn("livestream banner: refused the folder \"" + theme + "\"");
    picture(banner, "bg",
            "events/" + theme + "/notification/livestream_" + localizationManager->getLocaleShort() + ".png");
}

// The picture's top edge 5 points above the banner's origin.
void LivestreamNotification::place(Banner& banner) {
    // build() adds no "bg" for a refused folder, so the lookup can come back empty.
    auto* bg = banner.pictures->find("bg");
    if (!bg || !bg->group) return;
    // A picture 100 high gets its centre at y = 45.
    putPicture(banner, "bg", 0, bg->group->height() / 2 - 5);
}

void LivestreamNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

void registerLivestreamNotification(BannerViewRegistry& registry) {
    registry.add(LivestreamNotification::kModule, [] { return LivestreamNotification::create(); });
    registry.add(LivestreamNotification::kWorldCupModule, [] { return LivestreamNotification::create("wm2018"); });
}
