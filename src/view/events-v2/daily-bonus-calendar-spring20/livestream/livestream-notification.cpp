/*
 * Shows the live-draw banner with one localized picture and one announcement sound, both found
 * through the banner's notification data. build() asks for the picture, place() positions it if it
 * is there, and show() plays the sound. One factory is registered under three module paths.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/AssetPath.h"

namespace {

constexpr const char* kLiveDrawBannerContext = "dbc live-draw banner";

// A missing key reads as an empty string, so callers check the finished path, not the value.
std::string dataString(const CustomBanner::Banner& banner, const char* key) {
    return engine::json::getString(banner.record.p_notificationData.get(), key, "", kLiveDrawBannerContext);
}

}  // namespace

// A theme that is no safe path part asks for nothing; the banner then ends
// by the picture rule like any banner whose picture fails.
void DbcLivestreamNotification::build(Banner& banner) {
    const std::string path =
        "events/" + dataString(banner, "theme") + "/notification/livestream_" + localizationManager->getLocaleShort();
    if (!kit::isSafeAssetPath(path)) return engine::log::warn("dbc: the live-draw banner's picture is refused");
    picture(banner, "bg", path + ".png");
}

// The picture's top edge 5 points above the banner's origin.
void DbcLivestreamNotification::place(Banner& banner) {
    // A refused picture was never requested, so there may be nothing here to place.
    auto* bg = banner.pictures->find("bg");
    if (!bg || !bg->group) return;
    putPicture(banner, "bg", 0, bg->group->height() / 2 - 5);
}

void DbcLivestreamNotification::show(Banner& banner) {
    const std::string subTheme = dataString(banner, "subTheme");
    // The sub-theme becomes a folder name: "spring20" gives "dbcspring20/sounds/announcement". A
    // refused one leaves the banner silent but still shown.
    if (!kit::isSafeAssetPath("dbc" + subTheme)) return;
    sound(banner, "dbc" + subTheme + "/sounds/announcement", kSoundDelayMs, subTheme);
}

void registerDbcLivestreamNotification(BannerViewRegistry& registry) {
    for (const char* path : {DbcLivestreamNotification::kModule, DbcLivestreamNotification::kWinterModule,
                             DbcLivestreamNotification::kClassicModule}) {
        // Each call makes a new banner object.
        registry.add(path, [] { return DbcLivestreamNotification::create(); });
    }
}
