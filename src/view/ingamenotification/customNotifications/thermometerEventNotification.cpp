/*
 * Shows a city with its temperature and, where the record has them, a prize icon and a bet. The
 * build step reads the whole record and creates everything but the plate picture, which is
 * registered there and set down by place. The icon depends on the key "type" and the two bet lines
 * on the key "bet"; parts that are left out stay null. The show step then drops the parts in from
 * left to right.
 */
#include "src/view/ingamenotification/customNotifications/thermometerEventNotification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/localization/TextParams.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kThermometerBannerContext = "thermometerEventNotification";
// Shallow enough to leave the in-game panel's plate under it in sight.
constexpr double kThermometerBannerHeight = 50;

// A value of the record as text: text as it stands, a number in decimal.
std::string valueText(const nlohmann::json& data, const char* key) {
    const auto& value = engine::json::field(data, key);
    // A text beyond any city, bet or temperature is no value to show.
    if (value.is_string()) return engine::json::getString(data, key, "", kThermometerBannerContext, engine::json::kTextLimit);
    // Numbers go through TextParam as a double, so whole and fractional values take the same path.
    if (value.is_number()) return kit::TextParam(key, value.get<double>()).value;
    // Anything that is neither text nor number, such as a boolean or a list, gives an empty text.
    return {};
}
}  // namespace

std::shared_ptr<ThermometerEventNotification> ThermometerEventNotification::create() {
    return std::make_shared<ThermometerEventNotification>();
}

// Joins type and item with an underscore, except for "lottery", where the item alone is the name.
// Type "a" with item "b" gives "a_b", which build turns into the resource "ico_a_b_on".
std::string ThermometerEventNotification::iconName(const std::string& type, const std::string& activeItem) {
    return type == "lottery" ? activeItem : type + "_" + activeItem;
}

void ThermometerEventNotification::build(Banner& banner) {
    picture(banner, "background", kPicture);
    const auto& data = *banner.record.p_notificationData;
    // Cleared before the check, so a record without a type does not keep an icon from an earlier
    // build.
    prize_.reset();
    if (engine::json::has(data, "type")) {
        const auto name = iconName(engine::json::getString(data, "type", "", kThermometerBannerContext, engine::json::kTextLimit), valueText(data, "activeItem"));
        // Created inside the text group, so the icon sits on the same layer as the texts and not
        // with the plate.
        prize_ = resource(banner, "thermometerevent/icons/ico_" + name + "_on", -40, kThermometerBannerHeight / 2,
                          banner.textGroup.get());
        prize_->setScale(1.1, 1.1);
    }
    // City name and temperature share this group so that show can move them as one.
    city_ = engine::Group::create(banner.textGroup.get());
    city_->setPosition(-180, kThermometerBannerHeight / 2);
    const auto cityText = text(banner, {.text = kit::Utils::toUpper(engine::json::getString(data, "city", "", kThermometerBannerContext, engine::json::kTextLimit)),
                                        .size = 10,
                                        .font = uiManager->getBoldFont(),
                                        .y = -12,
                                        .glowColor = "000000"});
    const auto temperature = text(banner, {.text = valueText(data, "temp") + "°",
                                           .size = 22,
                                           .font = uiManager->getBoldFont(),
                                           .y = 8,
                                           .glowColor = "000000"});
    // Once inside the group, the two y values count from its centre at y = 25: the name at -12
    // lies at 13 and the temperature at 8 lies at 33.
    city_->insert(cityText->group());
    city_->insert(temperature->group());
    // These resets must stay above the return below, or a record without a bet could leave the
    // previous lines in the fields.
    title_.reset();
    subtitle_.reset();
    if (!engine::json::has(data, "bet")) return;
    const auto bold = uiManager->getBoldFont();
    title_ = text(banner, {.text = kit::S_("eventsystem.event_bet"), .size = 12, .font = bold, .x = 130,
                           .y = kThermometerBannerHeight / 2 - 10});
    // The bet may be text or a number in the record; valueText accepts both. The caption stands at
    // y = 15 and this line at y = 35.
    subtitle_ = text(banner, {.text = valueText(data, "bet") + " " + kit::S_("thermometerevent.chips"),
                              .size = 14,
                              .font = bold,
                              .x = 130,
                              .y = kThermometerBannerHeight / 2 + 10});
}

void ThermometerEventNotification::place(Banner& banner) { putPicture(banner, "background", 0, kThermometerBannerHeight / 2); }

void ThermometerEventNotification::show(Banner& banner) {
    sound(banner, "bigwinner_note", 100);
    bannerMotion::dropIn(*banner.tweens, city_, 15, 500, 250);
    bannerMotion::dropIn(*banner.tweens, prize_, 15, 500, 350);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 400);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 500);
}
