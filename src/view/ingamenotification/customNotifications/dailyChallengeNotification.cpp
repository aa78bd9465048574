/*
 * Builds one plate with three diamond slots and plays two different shows on it. The base class
 * requests the pictures, stacks them with the glows and diamonds hidden, and offers showCommon and
 * flash for the shows to use. Each subclass calls the base build first, then adds its own texts,
 * and must set subtitle_ there because showCommon moves it. The success show reveals as many
 * diamonds as the record counts, while the wait show reveals all three and runs a clock against
 * the server time.
 */
#include "src/view/ingamenotification/customNotifications/dailyChallengeNotification.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr const char* kChallengeBannerContext = "dailyChallengeNotification";
constexpr double kPlateHeight = 58;
constexpr double kSlotSpacing = 44;
// Centre of the middle slot; the other two lie one spacing to either side.
constexpr double kSlotsX = -180;
constexpr double kTextWidth = 300;
constexpr std::int64_t kFlashStepMs = 120;

// slot("diamond", 2) gives "diamond2". Loading, placing and showing all build their keys this way,
// so they find the same pictures.
std::string slot(const char* name, int i) { return std::string(name) + std::to_string(i); }

}  // namespace

void DailyChallengeBanner::build(Banner& banner) {
    picture(banner, "background", std::string(kFolder) + "notification_background.png");
    // Each slot loads its own copy of the same two files, because every diamond is moved and faded
    // separately.
    for (int i = 1; i <= 3; ++i) {
        picture(banner, slot("diamond", i), std::string(kFolder) + "diamond.png");
        picture(banner, slot("white", i), std::string(kFolder) + "diamondWhite.png");
    }
    picture(banner, "lightLeft", std::string(kFolder) + "notification_light_left.png");
    picture(banner, "lightRight", std::string(kFolder) + "notification_light_right.png");
    title_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("dailychallenges.challenge_notification_title")),
                           .size = 15,
                           .font = uiManager->getBoldFont(),
                           .y = kPlateHeight / 2 - 12});
}

void DailyChallengeBanner::place(Banner& banner) {
    auto put = [&](const std::string& key, double x, double y) { return putPicture(banner, key, x, y); };
    put("background", 0, kPlateHeight / 2);
    // The glows light the plate behind the diamonds: laid over them they
    // would wash the earned diamonds out.
    for (const char* glow : {"lightLeft", "lightRight"}) {
        if (auto g = put(glow, -200, kPlateHeight / 2)) g->setAlpha(0);
    }
    // The slots stand at x = -224, -180 and -136. Each white diamond goes in right after its
    // coloured one and so covers it when it flashes.
    for (int i = 1; i <= 3; ++i) {
        const double x = kSlotsX + (i - 2) * kSlotSpacing;
        if (auto d = put(slot("diamond", i), x, kPlateHeight / 2)) d->setVisible(false);
        if (auto w = put(slot("white", i), x, kPlateHeight / 2)) w->setVisible(false);
    }
}

// The title settles at 900 ms and the subtitle at 1000 ms. The left glow is full at 1200 ms, the
// right one at 1500 ms.
void DailyChallengeBanner::showCommon(Banner& banner) {
    sound(banner, "alert");
    bannerMotion::dropIn(*banner.tweens, title_, 10, 600, 300);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 600, 400);
    auto& list = *banner.pictures;
    if (auto* left = list.find("lightLeft"); left && left->group) {
        banner.tweens->to(left->group, {.alpha = 1, .timeMs = 1000, .delayMs = 200});
    }
    if (auto* right = list.find("lightRight"); right && right->group) {
        banner.tweens->to(right->group, {.alpha = 1, .timeMs = 1000, .delayMs = 500});
    }
}

void DailyChallengeBanner::flash(Banner& banner, std::int64_t delayMs) {
    for (int i = 1; i <= 3; ++i) {
        auto* white = banner.pictures->find(slot("white", i));
        // A missing picture only drops its own flash; the other slots still play.
        if (!white || !white->group) continue;
        auto group = white->group;
        // Slot i lights up 120 * i ms after the start and begins to fade at 240 * i ms. The first
        // is lit from 120 to 240 ms, the third from 360 to 720 ms and gone by 840 ms, so the flash
        // runs from left to right.
        later(banner, delayMs, [group, i](Banner& b) {
            group->setVisible(true);
            group->setAlpha(0);
            b.tweens->timer(kFlashStepMs * i, [group] { group->setAlpha(1); });
            b.tweens->to(group, {.alpha = 0, .timeMs = kFlashStepMs, .delayMs = 2 * kFlashStepMs * i});
        });
    }
}

// --- success -----------------------------------------------------------------

std::shared_ptr<DailyChallengeSuccessNotification> DailyChallengeSuccessNotification::create() {
    return std::make_shared<DailyChallengeSuccessNotification>();
}

int DailyChallengeSuccessNotification::diamonds(const notificationDataVO& record) {
    const auto unlocked =
        engine::json::getInt(*record.p_notificationData, "unlocked", 0, kChallengeBannerContext, engine::json::range::kCount);
    // Both the stay time and the show depend on this count, and the clamp keeps it within the
    // three slots: 5 gives 3, and a missing value gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(unlocked, 0, 3));
}

void DailyChallengeSuccessNotification::build(Banner& banner) {
    DailyChallengeBanner::build(banner);
    const auto bold = uiManager->getBoldFont();
    subtitle_ = text(banner, {.text = engine::json::getString(*banner.record.p_notificationData, "descText", "", kChallengeBannerContext),
                              .size = 12,
                              .font = bold,
                              .y = kPlateHeight / 2 + 8,
                              .maxAreaWidth = kTextWidth});
    // Shares its line with the subtitle and stays transparent until the final step swaps the two.
    // The glow keeps text() from adding its default shadow.
    action_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("dailychallenges.challenge_notification_button")),
                            .size = 13,
                            .font = bold,
                            .y = kPlateHeight / 2 + 8,
                            .glowColor = "000000"});
    action_->group()->setAlpha(0);
}

std::int64_t DailyChallengeSuccessNotification::stayMs(const Banner& banner) const {
    // The full set needs longer: its flash is over only at 1650 + 840 = 2490 ms, which leaves
    // about 4.5 s to read and tap the call to action.
    return diamonds(banner.record) >= 3 ? 7000 : kStayMs;
}

void DailyChallengeSuccessNotification::show(Banner& banner) {
    showCommon(banner);
    const int count = diamonds(banner.record);
    for (int i = 1; i <= count; ++i) {
        auto* diamond = banner.pictures->find(slot("diamond", i));
        if (!diamond || !diamond->group) continue;
        auto& group = diamond->group;
        // The diamond starts transparent, five times its size and tilted, so the tween makes it
        // fall onto the plate.
        group->setVisible(true);
        group->setAlpha(0);
        group->setXScale(5);
        group->setYScale(5);
        group->setRotation(-15);
        // The diamonds start at 900, 1100 and 1300 ms and land 200 ms later. Each sound comes 50
        // ms after its start, ahead of the landing.
        banner.tweens->to(group, {.alpha = 1, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 200,
                                  .delayMs = 700 + 200 * i, .easing = engine::easing::outCirc});
        sound(banner, "diamant" + std::to_string(i), 750 + 200 * i);
    }
    if (count < 3) return;
    // Copies for the delayed step, which then needs no pointer to the view.
    auto subtitle = subtitle_;
    auto action = action_;
    // Runs 150 ms after the third diamond has landed at 1500 ms.
    later(banner, kFinalMs, [subtitle, action](Banner& b) {
        // Recorded by hand because this sound does not go through sound().
        b.sounds.push_back("diamant_final");
        soundManager->playSFX("diamant_final");
        if (subtitle) b.tweens->to(subtitle->group(), {.y = subtitle->group()->y() + 5, .alpha = 0, .timeMs = 200});
        // The 260 ms delay lets the subtitle finish its 200 ms fade before the action enters the
        // same line.
        bannerMotion::dropIn(*b.tweens, action, 20, 500, 260);
    });
    flash(banner, kFinalMs);
}

// --- wait --------------------------------------------------------------------

std::shared_ptr<DailyChallengeWaitNextNotification> DailyChallengeWaitNextNotification::create() {
    return std::make_shared<DailyChallengeWaitNextNotification>();
}


void DailyChallengeWaitNextNotification::build(Banner& banner) {
    DailyChallengeBanner::build(banner);
    const auto bold = uiManager->getBoldFont();
    subtitle_ = text(banner, {.text = kit::S_("dailychallenges.challenge_notification_countdown"),
                              .size = 11,
                              .font = bold,
                              .y = kPlateHeight / 2 + 3,
                              .maxAreaWidth = kTextWidth});
    // The zeros are a placeholder that the first tick in show overwrites.
    countdown_ = text(banner, {.text = "00:00:00", .size = 12, .font = bold, .y = kPlateHeight / 2 + 17,
                               .maxAreaWidth = kTextWidth});
    countdown_->group()->setName("dailychallenge.wait.countdown");
}

void DailyChallengeWaitNextNotification::show(Banner& banner) {
    showCommon(banner);
    // No drop here: the diamonds are simply there when the banner slides in, and only the flash
    // plays over them.
    for (int i = 1; i <= 3; ++i) {
        if (auto* d = banner.pictures->find(slot("diamond", i)); d && d->group) d->group->setVisible(true);
    }
    flash(banner, 500);
    const auto end =
        engine::json::getInt(*banner.record.p_notificationData, "endTime", 0, kChallengeBannerContext, engine::json::range::kTimeSeconds);
    auto countdown = countdown_;
    // Writes the remaining time and tells whether any is left. At or past the end it shows zeros
    // instead of a negative clock and returns false.
    auto tick = [end, countdown] {
        const auto left = end - dataManager->getServerTime();
        countdown->setText(left > 0 ? kit::Utils::timeToClock(left) : "00:00:00");
        return left > 0;
    };
    // The first tick runs at once so that the placeholder is not seen for a second. If the end has
    // already passed, no timer is started.
    if (!tick()) return;
    // The step has to stop its own timer, but the handle exists only after later() returns. The
    // shared box is captured first and filled afterwards, before the first tick is due. The
    // iteration count of 0 keeps the timer repeating until it is stopped.
    auto timer = std::make_shared<engine::Handle>();
    *timer = later(banner, kTickMs, [tick, timer](Banner& b) {
        if (!tick()) b.tweens->stopTimer(*timer);
    }, 0);
}
