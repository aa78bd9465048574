/*
 * Draws two event banners with the same code, their differences held in a Style that the two
 * factory methods fill in. The build step registers three pictures under the keys "background",
 * "first" and "second" and creates the texts; place and show find the pictures again by those
 * keys, so the names must match in all three. The style's sweep flag affects only the second
 * effect: where it starts, and whether it travels while it fades in.
 */
#include "src/view/ingamenotification/customNotifications/lightSweepNotification.h"

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kLightSweepHeight = 58;
constexpr double kEffectX = -200;
constexpr double kSweepFrom = -148, kSweepTo = 150;
}  // namespace

// Leaves sweep at its default of false, so the two lights stand at mirrored places, x = -200 and x
// = 200.
std::shared_ptr<LightSweepNotification> LightSweepNotification::rapidRounds() {
    return std::make_shared<LightSweepNotification>(Style{
        .background = "ingamenotification/rapid-rounds/notification_default.png",
        .firstEffect = "ingamenotification/rapid-rounds/notification_light_left.png",
        .secondEffect = "ingamenotification/rapid-rounds/notification_light_right.png",
        .title = "eventsystem.rapidrounds_notification_title",
        .subtitle = "eventsystem.rapidrounds_notification_desc",
        .subtitleColor = "7ee24a"});
}

std::shared_ptr<LightSweepNotification> LightSweepNotification::riskyBarRiskFail() {
    return std::make_shared<LightSweepNotification>(Style{
        .background = "ingamenotification/riskybar/notification_background.png",
        .firstEffect = "ingamenotification/riskybar/notification_fail.png",
        .secondEffect = "ingamenotification/riskybar/notification_light.png",
        .title = "riskbarevent.failnotification_title",
        .subtitle = "riskbarevent.failnotification_subtitle",
        .subtitleColor = "ffd633",
        .sweep = true});
}

void LightSweepNotification::build(Banner& banner) {
    picture(banner, "background", style_.background);
    picture(banner, "first", style_.firstEffect);
    picture(banner, "second", style_.secondEffect);
    const auto bold = uiManager->getBoldFont();
    // The style holds localization keys, not finished texts, and they are looked up here. Title
    // and subtitle lie 10 above and below the middle line, at y = 19 and y = 39.
    title_ = text(banner, {.text = kit::Utils::toUpper(kit::S_(style_.title)), .size = 15, .font = bold,
                           .y = kLightSweepHeight / 2 - 10});
    subtitle_ = text(banner, {.text = kit::S_(style_.subtitle), .size = 12, .font = bold,
                              .color = style_.subtitleColor, .y = kLightSweepHeight / 2 + 10, .maxAreaWidth = 300});
}

void LightSweepNotification::place(Banner& banner) {
    auto put = [&](const char* key, double x) { putPicture(banner, key, x, kLightSweepHeight / 2); };
    put("background", 0);
    put("first", kEffectX);
    // A sweeping effect starts at -148, near the first one. Otherwise it takes the first effect's
    // x with the sign turned, -(-200) = 200.
    put("second", style_.sweep ? kSweepFrom : -kEffectX);
}

void LightSweepNotification::show(Banner& banner) {
    sound(banner, "alert");
    bannerMotion::dropIn(*banner.tweens, title_, 10, 600, 300);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 600, 400);
    // Makes the effect fully transparent so that its tween has something to fade in from. The
    // result is null when the picture is not registered or has no group, and the caller then skips
    // the tween while the rest of the banner plays on.
    auto effect = [&](const char* key) {
        auto* item = banner.pictures->find(key);
        if (item && item->group) item->group->setAlpha(0);
        return item ? item->group : nullptr;
    };
    // The first effect fades in from 200 to 1200 ms. The second overlaps it, from 500 to 1500 ms
    // when it stands still and from 700 to 1700 ms when it sweeps.
    if (auto first = effect("first")) banner.tweens->to(first, {.alpha = 1, .timeMs = 1000, .delayMs = 200});
    if (auto second = effect("second")) {
        if (style_.sweep) {
            // Position and alpha share one tween, so the effect becomes fully opaque just as it
            // arrives at x = 150, after travelling 298.
            banner.tweens->to(second, {.x = kSweepTo, .alpha = 1, .timeMs = 1000, .delayMs = 700});
        } else {
            banner.tweens->to(second, {.alpha = 1, .timeMs = 1000, .delayMs = 500});
        }
    }
}
