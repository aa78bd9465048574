/*
 * Draws the derby banner and says how long it stays: build lays the message in capitals over the
 * middle of the plate and hides it, show plays the alert and brings it in. Both work on the Banner
 * handed in, so the class holds no state of its own. registerDerbyBanner ties the view to its
 * path.
 */
#include "src/view/events-v2/derby/notification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/derby/derbyManager.h"
#include "utils/kit/TextKit.h"

namespace channelrace::horse {

namespace {
constexpr const char* kContext = "derby banner";
}

void DerbyNotification::build(Banner& banner) {
    banner.group->setName("horse-race.notification");
    // Its top edge at the banner's origin.
    auto plate = resource(banner, derby->packPicture("common/notification_bg"), 0, 0);
    // Half the plate's height serves both plate and text: a plate 60 high puts both at 30. Without
    // a picture middle is 0 and the message is still added.
    const double middle = plate ? plate->height() / 2 : 0;
    if (plate) plate->setY(middle);
    const nlohmann::json& data = *banner.record.p_notificationData;
    const std::string message = kit::Utils::toUpper(engine::json::getString(data, "message", "", kContext));
    text(banner, {.text = message, .size = 12, .font = UiBlockers::getBoldFont(),
                               .color = std::string("ffffff"), .y = middle, .shadowColor = std::string("000000"),
                               .shadowAlpha = 0.8, .maxWidth = 240});
    // Hidden here, since show fades it in after kTitleDelayMs.
    banner.textGroup->setAlpha(0);
}

void DerbyNotification::show(Banner& banner) {
    sound(banner, "alert");
    // The title drops into place from 10 units higher while it fades in.
    banner.textGroup->setY(-kTitleDrop);
    later(banner, kTitleDelayMs, [](Banner& shown) {
        shown.tweens->to(shown.textGroup, {.y = 0, .alpha = 1, .timeMs = kTitleInMs, .easing = engine::easing::outBack});
    });
}

std::int64_t DerbyNotification::stayMs(const Banner& banner) const {
    const auto time = jsonvalues::toNumber(engine::json::field(*banner.record.p_notificationData, "showTime"));
    if (!time) return kStayMs;
    // Any negative showTime comes back as -1, so -250 means the same as -1.
    return *time < 0 ? -1 : engine::json::wholeNumber(*time, kStayMs, engine::json::range::kMilliseconds, "derby notification:showTime");
}

void registerDerbyBanner(BannerViewRegistry& registry) {
    registry.add(DerbyNotification::kPath, [] { return std::make_shared<DerbyNotification>(); });
}

}  // namespace channelrace::horse
