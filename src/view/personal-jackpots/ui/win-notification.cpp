/*
 * Draws the banner for a personal-jackpot win and registers the factory that makes it. build takes
 * the "payload" object out of the notification's data, lets winnerName and prizeText pick what may
 * be shown, and places the background, the texts and the chip icon around half the banner's
 * height. The view holds no data of its own: the payload is read while building, and show just
 * plays the sound.
 */
#include "src/view/personal-jackpots/ui/win-notification.h"

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
// Handed to the JSON readers together with the key they read.
constexpr const char* kJackpotWinBannerContext = "pjp winner banner";
// The rows hang on half of this, 30: the name at y 18, the numbers line at 38, the prize and chip
// at 30.
constexpr double kJackpotWinBannerHeight = 60;
constexpr const char* kMain = "E784EF";
}  // namespace

std::string PJPWinNotification::prizeText(const nlohmann::json& payload) {
    namespace jr = engine::json;
    // The server formats the amounts; one no player should read (a minus, an
    // exponent, a run of digits past any jackpot) shows no amount.
    const std::string money = jr::getShownPrice(payload, "amountMoneyText", "", kJackpotWinBannerContext);
    // Money needs both a readable amount and a jackpot in real money. If either is missing the
    // chips text is used, so an unreadable money amount does not leave the prize blank while chips
    // text is there.
    if (!money.empty() && PJPManager->isRealMoney()) return PJPManager->formatPrice(money, jr::getString(payload, "symbol", "", kJackpotWinBannerContext));
    return jr::getShownPrice(payload, "amountChipsText", "", kJackpotWinBannerContext);
}

std::string PJPWinNotification::winnerName(const nlohmann::json& payload) {
    namespace jr = engine::json;
    const nlohmann::json& avatar = jr::getObject(payload, "avatarData", kJackpotWinBannerContext);
    return jr::getShownString(avatar, "name", "", kJackpotWinBannerContext);
}

void PJPWinNotification::build(Banner& banner) {
    namespace jr = engine::json;
    const nlohmann::json& payload = jr::getObject(*banner.record.p_notificationData, "payload", kJackpotWinBannerContext);
    const std::string name = winnerName(payload);
    // A count that can't be read as a number becomes 0, and the line is still drawn with it.
    const auto numbersHit = jsonvalues::toNumber(jr::field(payload, "numbersHit")).value_or(0);
    resource(banner, "personaljackpotslobby/dropdown_notification/dropdown_notification", 0, kJackpotWinBannerHeight / 2 - 5);
    text(banner, {.text = name, .size = 15, .font = uiManager->getBoldFont(), .color = std::string("ffffff"),
                  .x = -30, .y = kJackpotWinBannerHeight / 2 - 12, .glowColor = std::string(kMain), .glowStrength = 4,
                  .maxWidth = 200.0, .align = "right", .anchorX = 1});
    text(banner, {.text = kit::S_("pjp.notification", {{"amount", kit::Utils::formatNumber(numbersHit)}}), .size = 15,
                  .font = uiManager->getBoldFont(), .color = std::string("ffffff"), .x = -30, .y = kJackpotWinBannerHeight / 2 + 8,
                  .glowColor = std::string(kMain), .glowStrength = 4, .maxWidth = 220.0, .align = "right", .anchorX = 1});
    auto prize = text(banner, {.text = prizeText(payload), .size = 18, .font = uiManager->getBoldFont(),
                               .color = std::string(kMain), .x = 80, .y = kJackpotWinBannerHeight / 2, .shadowColor = std::string("000000"),
                               .shadowSizeX = 0.5, .shadowSizeY = 0.5, .glowColor = std::string(kMain), .glowStrength = 4,
                               .maxWidth = 100.0});
    // The prize must exist first, since its measured width places the chip: for a prize 60 wide
    // around x 80 the left edge is 50, and the chip's centre lands at 40.
    auto chip = resource(banner, "common-v2/ico_chip", 80 - prize->getWidth() / 2 - 10, kJackpotWinBannerHeight / 2);
    chip->setScale(0.8, 0.8);
}

void PJPWinNotification::show(Banner& banner) { sound(banner, "drop_item"); }

void registerPJPWinNotification(BannerViewRegistry& registry) {
    registry.add(PJPManagerClass::kWinNotificationView, [] { return std::make_shared<PJPWinNotification>(); });
}
