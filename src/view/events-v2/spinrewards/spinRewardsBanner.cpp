/*
 * Draws the two spin-rewards banners, claim and restart, on one shared layout. build requests the
 * pictures and creates the texts, place positions what has loaded and fits the texts between the
 * pictures, and show starts the sound and the entrance motion from those positions. The two
 * subclasses supply only the wording, the value and, for restart, the stay time. Their data is
 * what spinRewardEventManager put into the notification: winAmount, theme and, for restart,
 * expiry.
 */
#include "src/view/events-v2/spinrewards/spinRewardsBanner.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr const char* kSpinRewardsBannerContext = "spinrewards banner";
constexpr double kSpinRewardsBannerHeight = 58;
constexpr double kDisplayX = 150;
// The margin the texts keep from the headline and the display together:
// half of it on each side, so the lines do not run up against the display.
constexpr double kTextGap = 20;

const nlohmann::json& dataOf(const notificationDataVO& record) { return record.p_notificationData.get(); }

// Empty when the field gives no number; the callers here then use 0.
std::optional<double> numberOf(const notificationDataVO& record, const char* key) {
    return jsonvalues::toNumber(engine::json::field(dataOf(record), key));
}

std::string chips(const notificationDataVO& record) {
    return kit::Utils::formatNumber(numberOf(record, "winAmount").value_or(0));
}

}  // namespace

std::string SpinRewardsBanner::folder(const notificationDataVO& record) {
    const std::string theme = engine::json::getString(dataOf(record), "theme", "", kSpinRewardsBannerContext);
    // The theme comes from the notification's data and becomes part of a path, so one that is not
    // a plain asset path yields an empty folder, which build handles.
    if (!kit::isSafeAssetPath(theme)) return {};
    return "events/" + theme + "/notification/";
}

std::string SpinRewardsBanner::bannerAmountText() const { return banner() && value_ ? value_->text() : std::string(); }

void SpinRewardsBanner::build(Banner& banner) {
    const std::string dir = folder(banner.record);
    // An unusable theme asks for a picture that cannot exist, so the banner
    // ends by the rule for failed pictures.
    const std::string base = dir.empty() ? "events/-/notification/" : dir;
    if (dir.empty()) engine::log::warn("spinrewards banner: the theme is no plain folder name");
    picture(banner, "background", base + "notification_background.png");
    picture(banner, "clock", base + "notification_clock.png");
    picture(banner, "display", base + "notification_display.png");
    picture(banner, "headline", base + "notification_headline_" + localizationManager->getLocaleShort() + ".png");
    const auto bold = uiManager->getBoldFont();
    title_ = text(banner, {.text = title(banner), .size = 14, .font = bold, .x = -20, .y = kSpinRewardsBannerHeight / 2 - 10});
    subtitle_ = text(banner, {.text = subtitle(banner), .size = subtitleSize(), .font = bold, .x = -20,
                              .y = kSpinRewardsBannerHeight / 2 + 10});
    label_ = text(banner, {.text = label(), .size = 9, .font = bold, .x = kDisplayX, .y = kSpinRewardsBannerHeight / 2 - 14});
    // Created empty; place writes the value once the display's width is known.
    value_ = text(banner, {.text = "", .size = 16, .font = FNT->led(), .x = kDisplayX, .y = kSpinRewardsBannerHeight / 2 + 6});
}

void SpinRewardsBanner::place(Banner& banner) {
    auto background = putPicture(banner, "background", 0, kSpinRewardsBannerHeight / 2);
    // The fallback of 400 keeps the layout defined without a background: the clock then stands at
    // -200 + 30 = -170 and the headline at -100.
    const double width = background ? background->width() : 400;
    auto clock = putPicture(banner, "clock", -width / 2 + 30, kSpinRewardsBannerHeight / 2);
    auto headline = putPicture(banner, "headline", -width / 2 + 100, kSpinRewardsBannerHeight / 2);
    auto display = putPicture(banner, "display", kDisplayX, kSpinRewardsBannerHeight / 2 + 6);
    // Title and subtitle share the room between the headline and the display,
    // so a long line is not printed over the headline picture.
    const double left = headline ? headline->x() + headline->width() / 2 : -width / 2 + 145;
    const double right = display ? display->x() - display->width() / 2 : kDisplayX - 60;
    // With a headline 80 wide centred at -100 and a display 100 wide centred at 150, the room runs
    // from -60 to 100: both lines are centred at 20 and limited to 160 - 20 = 140. When the room
    // is no wider than the gap, the lines keep their place from build, as the limit would be zero
    // or negative.
    if (right - left > kTextGap) {
        for (const auto* line : {&title_, &subtitle_}) {
            if (!*line) continue;
            (*line)->group()->setX((left + right) / 2);
            (*line)->setMaxSize(right - left - kTextGap, std::nullopt);
        }
    }
    // The enlarged size is only the starting point; show shrinks the clock to its normal scale.
    if (clock) clock->setScale(3, 3);
    // The value is fixed from here on: it does not count down.
    value_->setText(value(banner));
    // Leaves 5 free on each side of the display, so a long amount does not run over its frame.
    if (display) value_->setMaxSize(display->width() - 10, std::nullopt);
}

void SpinRewardsBanner::show(Banner& banner) {
    sound(banner, "alert");
    bannerMotion::dropIn(*banner.tweens, title_, 10, 600, 300);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 600, 400);
    auto& list = *banner.pictures;
    // Looked up again in the list, as place keeps no pointers to the pictures; one that is absent
    // is simply not animated.
    if (auto* clock = list.find("clock"); clock && clock->group) {
        banner.tweens->to(clock->group, {.xScale = 1, .yScale = 1, .timeMs = 600, .easing = engine::easing::outBack});
    }
    if (auto* headline = list.find("headline"); headline && headline->group) {
        // The resting place is read before the shift, since the tween must end there: a headline
        // placed at -100 starts invisible at -300 and slides back.
        const double x = headline->group->x();
        headline->group->setX(x - 200);
        headline->group->setAlpha(0);
        banner.tweens->to(headline->group,
                          {.x = x, .alpha = 1, .timeMs = 600, .delayMs = 400, .easing = engine::easing::outBack});
    }
    if (auto* display = list.find("display"); display && display->group) {
        bannerMotion::dropIn(*banner.tweens, display->group, 10, 600, 400);
    }
    bannerMotion::dropIn(*banner.tweens, label_, 10, 600, 400);
    bannerMotion::dropIn(*banner.tweens, value_, 10, 600, 400);
}

// --- claim -------------------------------------------------------------------

std::string SpinRewardsClaimNotification::title(const Banner&) const {
    return kit::Utils::toUpper(kit::S_("spinrewards.win_title"));
}
std::string SpinRewardsClaimNotification::subtitle(const Banner&) const { return kit::S_("spinrewards.win_title2"); }
std::string SpinRewardsClaimNotification::label() const { return kit::S_("spinrewards.win_yourbonus"); }
// The claimed amount itself, with 0 for a missing one.
std::string SpinRewardsClaimNotification::value(const Banner& banner) const { return chips(banner.record); }

// --- restart -----------------------------------------------------------------

std::string SpinRewardsRestartNotification::title(const Banner&) const {
    return kit::Utils::toUpper(kit::S_("spinrewards.status_title"));
}
std::string SpinRewardsRestartNotification::subtitle(const Banner& banner) const {
    // For the restart banner winAmount is the reward of the period, so it stands in the subtitle
    // and leaves the display to the time.
    return chips(banner.record) + " " + kit::S_("welcomerewards.card_chipbonus2");
}
std::string SpinRewardsRestartNotification::label() const { return kit::S_("spinrewards.status_countdown"); }
std::string SpinRewardsRestartNotification::value(const Banner& banner) const {
    const double expiry = numberOf(banner.record, "expiry").value_or(0);
    // The end time is a point in server seconds: an end of 5000 at server time 4400 gives 600
    // seconds on the clock. A past or missing end gives 0, as the time is never shown negative.
    const auto left = static_cast<std::int64_t>(expiry) - dataManager->getServerTime();
    return kit::Utils::timeToClock(std::max<std::int64_t>(left, 0));
}

std::int64_t SpinRewardsRestartNotification::stayMs(const Banner& banner) const {
    // Only an end time above 0 earns the stay time. It is not compared with the clock, so an end
    // that has already passed still gets kStayMs.
    return numberOf(banner.record, "expiry").value_or(0) > 0 ? kStayMs : 0;
}

// The keys are the module names that spinRewardEventManager's banners must carry to find their
// view, so kModule here and the manager's banner paths have to agree.
void registerSpinRewardsBanners(BannerViewRegistry& registry) {
    registry.add(SpinRewardsClaimNotification::kModule, [] { return SpinRewardsClaimNotification::create(); });
    registry.add(SpinRewardsRestartNotification::kModule, [] { return SpinRewardsRestartNotification::create(); });
}
