/*
 * Shows one line of text on a plate, both taken from the notification record. The build step
 * registers the plate picture and creates the text, place sets the plate down once its picture can
 * be put, and show plays the sound and drops the text in. Side and size are read from the record
 * again wherever they are needed, so message_ is the only state carried from one step to the next.
 */
#include "src/view/ingamenotification/customNotifications/goldRushInfoEventNotification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kGoldRushBannerContext = "goldRushInfoEventNotification";
constexpr double kGoldRushBannerHeight = 58;

std::string sideOf(const CustomBanner::Banner& banner) {
    return engine::json::getString(*banner.record.p_notificationData, "side", "fox", kGoldRushBannerContext);
}
bool isSmall(const CustomBanner::Banner& banner) {
    return engine::json::has(*banner.record.p_notificationData, "small");
}
}  // namespace

std::shared_ptr<GoldRushInfoEventNotification> GoldRushInfoEventNotification::create() {
    return std::make_shared<GoldRushInfoEventNotification>();
}

// Everything other than "fox" gets the second colour, while place mirrors the plate for exactly
// "billy"; a new side has to be considered in both spots.
const char* GoldRushInfoEventNotification::colorOf(const std::string& side) {
    return side == "fox" ? "F5BBDF" : "80DAEA";
}

void GoldRushInfoEventNotification::build(Banner& banner) {
    picture(banner, "background", kPicture);
    const auto& data = *banner.record.p_notificationData;
    // The text is centred on the plate at y = 58 / 2 = 29; a small banner sets it 5 lower, at 34.
    message_ = text(banner, {.text = kit::Utils::toUpper(engine::json::getString(data, "message", "", kGoldRushBannerContext)),
                             .size = 13,
                             .font = uiManager->getBoldFont(),
                             .color = std::string(colorOf(sideOf(banner))),
                             .y = kGoldRushBannerHeight / 2 + (isSmall(banner) ? 5 : 0),
                             .maxAreaWidth = 240});
}

void GoldRushInfoEventNotification::place(Banner& banner) {
    auto plate = putPicture(banner, "background", 0, kGoldRushBannerHeight / 2);
    // A scale of -1 flips the plate left to right. The text is a separate object, so it is not
    // mirrored with it.
    if (plate && sideOf(banner) == "billy") plate->setXScale(-1);
}

void GoldRushInfoEventNotification::show(Banner& banner) {
    sound(banner, "alert");
    bannerMotion::dropIn(*banner.tweens, message_, 10, 600, 300);
}

std::int64_t GoldRushInfoEventNotification::stayMs(const Banner& banner) const {
    return engine::json::getInt(*banner.record.p_notificationData, "showTime", kStayMs, kGoldRushBannerContext);
}

double GoldRushInfoEventNotification::restY(const Banner& banner) const {
    return isSmall(banner) ? kSmallY : CustomBanner::restY(banner);
}
