/*
 * Fills a banner with the next step and a clock, and keeps the clock running against the server's
 * time. build() creates the texts and starts the timer, place() hangs the background and show()
 * plays the sound and brings in the two main texts, so build() has to come first. The timer calls
 * tick(), which stops it once no time is left.
 */
#include "src/view/events-v2/biggest-winner/themes/notification.h"

#include <cstdint>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr double kTitleY = 18, kStepY = 38, kTimeX = 105, kTimeLabelY = 18, kClockY = 32;
constexpr std::int64_t kTickMs = 1000;
constexpr const char* kZero = "00:00:00";

}  // namespace

// The text is read only while a banner exists, since clock_ may still be set after it has gone.
std::string BigWinnerNotification::bannerCountdownText() const { return banner() && clock_ ? clock_->text() : std::string(); }

std::string BigWinnerNotification::nextStepText() const {
    return banner() && nextStep_ ? nextStep_->text() : std::string();
}

void BigWinnerNotification::build(Banner& banner) {
    // Used as a point in server time, not as a duration: tick() subtracts the current server time
    // from it on each call.
    end_ = bigWinnerManager->getTimeLeft();
    picture(banner, "background", background_);
    const auto bold = FNT->bold();
    // The orange title over a white copy one unit right and lower.
    kit::TextOption title{.text = kit::S_("bigwinner.notification_title"),
                          .size = 13,
                          .font = bold,
                          .color = "ff8400",
                          .x = -30,
                          .y = kTitleY,
                          .maxWidth = 180};
    banner.texts.push_back(title.text);
    title_ = kit::Utils::createDropShadowText(title, "ffffff", 1, 1);
    banner.textGroup->insert(title_->group());
    const std::string step = kit::Utils::formatNumber(bigWinnerManager->getNextWinStep());
    banner.texts.push_back(step);
    nextStep_ = kit::Utils::createBorderTextOption(
        {.text = step, .size = 14, .font = bold, .x = -30, .y = kStepY, .maxWidth = 180}, "ff8400", "ffffff");
    banner.textGroup->insert(nextStep_->group());
    timeLabel_ = text(banner, {.text = kit::S_("bigwinner.notification_time"),
                               .size = 9.5,
                               .font = FNT->regular(),
                               .color = "a7a9ab",
                               .x = kTimeX,
                               .y = kTimeLabelY,
                               .shadowAlpha = 0,
                               .width = 50});
    clock_ = text(banner, {.text = kZero, .size = 9.5, .font = bold, .x = kTimeX, .y = kClockY, .shadowAlpha = 0});
    // Title and step start invisible, as show() brings them in; the time label and the clock are
    // visible from the start.
    title_->group()->setAlpha(0);
    nextStep_->group()->setAlpha(0);
    // Sets the clock at once; otherwise it would show zeros until the timer's first tick a second
    // later.
    tick(banner);
    // An event that is already over gets no timer, and its clock stays at zero.
    if (end_ - static_cast<double>(dataManager->getServerTime()) > 0) {
        countdown_ = later(
            banner, kTickMs, [this](Banner& b) { tick(b); }, 0);
    }
}

void BigWinnerNotification::tick(Banner& banner) {
    // Taken afresh from the server time on each tick, so a late tick adds no drift: an end of 1000
    // at time 940 gives 60 seconds.
    const auto remaining = engine::json::wholeNumber(end_, 0, engine::json::range::kTimeSeconds, "biggest winner:end") - dataManager->getServerTime();
    if (remaining > 0) return clock_->setText(kit::Utils::timeToClock(remaining));
    clock_->setText(kZero);
    // The first tick runs from build(), before the timer exists, so the handle may still be empty
    // here.
    if (countdown_) banner.tweens->stopTimer(countdown_);
    countdown_ = {};
}

void BigWinnerNotification::place(Banner& banner) {
    // The background hangs from the banner's top edge.
    auto* item = banner.pictures->find("background");
    // A background that is not there counts as height 0. With a height of 80 its centre goes to
    // 40, which puts its upper edge at 0.
    const double height = item && item->image ? item->image->height() : 0;
    putPicture(banner, "background", 0, height / 2);
}

void BigWinnerNotification::show(Banner& banner) {
    sound(banner, "bigwinner_note", 100);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 350);
    bannerMotion::dropIn(*banner.tweens, nextStep_, 10, 300, 450);
}

// Registers one factory for the default theme and one for inferno, each under its folder's name
// and with its own background, so every request builds a new banner.
void registerBigWinnerNotifications(BannerViewRegistry& registry) {
    const std::string folder = BigWinnerManager::namesOf(std::nullopt)->folder;
    registry.add(folder + ".notification", [] {
        return std::make_shared<BigWinnerNotification>("events/big-winner/notification/big-winner.png");
    });
    registry.add(BigWinnerManager::namesOf("inferno")->folder + ".notification", [] {
        return std::make_shared<BigWinnerNotification>("events/chip-olymp/notification/big-winner.png");
    });
}
