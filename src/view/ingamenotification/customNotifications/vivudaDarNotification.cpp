/*
 * Shows the player's ball count as a line of text and as icons that drop onto the banner. build
 * and show each ask theBallManager for the count, so the text and the icons are settled at
 * different moments. The icon names from ball() tie the steps together: build registers the
 * pictures under them, place lines them up and show finds them again to animate them.
 */
#include "src/view/ingamenotification/customNotifications/vivudaDarNotification.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kBallDropBannerHeight = 58;
constexpr double kBallsX = 120;
constexpr int kBallsOfAGame = 3;
// Numbers run from 1, so the names are "ball1" to "ball3". place lists them one by one, so a
// change of kBallsOfAGame has to be carried over there.
std::string ball(int i) { return "ball" + std::to_string(i); }
}  // namespace

std::shared_ptr<VivudaDarNotification> VivudaDarNotification::create() {
    return std::make_shared<VivudaDarNotification>();
}

// Three or more balls give the spin text, two give the text for a single missing ball, and fewer
// give the plural one: 1 ball reads "2", 0 reads "3". A negative count is treated as 0, so the
// amount never exceeds 3.
std::string VivudaDarNotification::subtitleFor(int balls) {
    if (balls >= kBallsOfAGame) return kit::S_("vivudadarevent.notification_spin_desc");
    if (balls == 2) return kit::S_("vivudadarevent.notification_need_desc", {{"amount", "1"}});
    return kit::S_("vivudadarevent.notification_need_multi_desc",
                   {{"amount", std::to_string(kBallsOfAGame - std::max(balls, 0))}});
}

void VivudaDarNotification::build(Banner& banner) {
    picture(banner, "background", std::string(kFolder) + "notification_background.png");
    for (int i = 1; i <= kBallsOfAGame; ++i) picture(banner, ball(i), std::string(kFolder) + "notification_item.png");
    const auto bold = uiManager->getBoldFont();
    title_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("vivudadarevent.notification_title")),
                           .size = 15,
                           .font = bold,
                           .color = kit::Utils::gradient("ffffff", "dcdcdc"),
                           .y = kBallDropBannerHeight / 2 - 10,
                           .shadowAlpha = 0});
    subtitle_ = text(banner, {.text = kit::Utils::toUpper(subtitleFor(theBallManager->getBalls())),
                              .size = 12,
                              .font = bold,
                              .y = kBallDropBannerHeight / 2 + 10,
                              .glowColor = "000000"});
}

void VivudaDarNotification::place(Banner& banner) {
    putPicture(banner, "background", 0, kBallDropBannerHeight / 2);
    putRow(banner, {ball(1), ball(2), ball(3)}, kBallsX, kBallDropBannerHeight / 2);
}

void VivudaDarNotification::show(Banner& banner) {
    sound(banner, "bigwinner_note", 100);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 350);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 450);
    const int balls = theBallManager->getBalls();
    for (int i = 1; i <= kBallsOfAGame; ++i) {
        auto* item = banner.pictures->find(ball(i));
        if (!item || !item->group) continue;
        auto& icon = item->group;
        // Hidden and enlarged before the count is checked, so the icons of balls not held stay
        // invisible. The held ones shrink from five times their size while fading in, starting at
        // 150, 300 and 450 ms; the third lands at 850.
        icon->setAlpha(0);
        icon->setXScale(5);
        icon->setYScale(5);
        if (i > balls) continue;
        banner.tweens->to(icon, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 150 * i,
                                 .easing = engine::easing::inQuint});
    }
}
