/*
 * Draws one of three card faces in the constructor, chosen by the record's kind, and moves its
 * parts through timers and tweens on the card's tween group. Activation starts the circling light
 * and a badge shake on an open card, and deactivation stops both by timer id. Opening strips the
 * badge, mask and price, enlarges the card and then fades it out. The lock's shake and the lamps
 * start with construction instead, so they do not wait for activation.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerCard.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The ids tie a timer's start to its stop: deactivate() and open() find the frame and badge timers
// by these names.
constexpr const char* kFrameTimer = "animateFrameFn";
constexpr const char* kBadgeTimer = "animateRaffleTicketFn";
constexpr const char* kLockTimer = "lockShake";

std::string cardFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : FontManager().bold();
}

std::string cardText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

// The limit of 120 is meant for lines across the card; a caller with less room lowers it
// afterwards, as the reward amount does with 50.
kit::TextOption line(const std::string& words, double size, double y, const char* colour) {
    kit::TextOption option;
    option.text = words;
    option.font = cardFont();
    option.size = size;
    option.y = y;
    option.color = colour;
    option.maxWidth = 120;
    return option;
}

}  // namespace

std::string summerRewardPicture(const nlohmann::json& reward) {
    // Asking with a null default lets a missing or non-string type end as an empty string instead
    // of an exception.
    std::string type = reward.is_object() && reward.value("type", nlohmann::json()).is_string()
                           ? reward["type"].get<std::string>()
                           : std::string();
    if (type == "Chips") type = "chips";
    if (type == "LoyaltyPoints") {
        if (dataManager->isSorvaneApp()) type += "_zk";
        else if (dataManager->isTolvaneApp()) type += "_tolvane";
    }
    const std::string path = "calendar/buy_layer/reward_" + type;
    if (type.empty() || !kit::isSafeAssetPath(path)) {
        engine::log::warn("dbc: no summer picture for the reward type \"" + type + "\"");
        return {};
    }
    return themeImage(path);
}

// Any kind other than Locked or Open is drawn as purchased, so such a record has to carry a
// reward.
SummerCard::SummerCard(Setup setup) : DoorContent(setup, Undrawn{}) {
    if (kind() == Kind::Locked) drawLocked();
    else if (kind() == Kind::Open) drawOpen(setup.touchDisabled);
    else drawPurchased();
}

// Names this class's own destroy(), because the base destructor could no longer reach it once
// these members are gone.
SummerCard::~SummerCard() { SummerCard::destroy(); }

void SummerCard::drawLocked() {
    const auto& group = contentGroup();
    kit::_newImg(group, themeImage("calendar/door_bg"));
    kit::_newImg(group, themeImage("calendar/door_numbers_bg"))->setY(18);
    const auto* calendar = runningCalendar();
    // With no running calendar a default day stands in, so the card is still built.
    const auto date = calendar ? calendar->getCalendarDay(record().day) : CalendarCore::CalendarDay{};
    date_ = std::make_unique<AirportNumberArray>(date.dayOfMonth, tweenGroup());
    date_->view()->setY(14);
    group->insert(date_->view());
    kit::Utils::createTextOption(group.get(), line(date.month, 9, 30, "FFFFFF"));
    kit::Utils::createTextOption(group.get(), line(record().title, 15, -38, "1a6fc4"));
    auto booked = line(cardText("booked"), 9, -26, "1a6fc4");
    kit::Utils::createTextOption(group.get(), booked);
    lock_ = kit::_newImg(view(), themeImage("calendar/door_badge_lock"));
    lock_->setPosition(34, -44);
    shakeLockLater();
}

// Sets itself again after each firing with a new random delay, so the gaps vary. While the card is
// inactive only the shake is skipped; the chain of timers goes on.
void SummerCard::shakeLockLater() {
    tweenGroup()->timerId(kLockTimer, kit::_random(3000, 8000), [this] {
        if (isActive() && lock_) kit::Anim::rotaShake(lock_);
        shakeLockLater();
    });
}

void SummerCard::drawOpen(bool touchDisabled) {
    const auto& group = contentGroup();
    kit::_newImg(group, themeImage("calendar/door_bg"));
    frame_ = kit::_newImg(group, themeImage("calendar/door_frame"));
    // The mask lets only part of the frame show, and turnFrame() rotates it to make the light
    // circle. If no mask is found the frame shows whole and the turn is skipped.
    if (const auto mask = assetManager->getAssetMask(themeImage("calendar/door_frame_mask2"))) mask->applyTo(*frame_);
    kit::_newImg(group, themeImage("calendar/door_activeheader"))->setY(-36);
    kit::Utils::createTextOption(group.get(), line(record().title, 15, -36, "FFFFFF"));
    kit::Utils::createTextOption(group.get(), line(cardText("boarding"), 9, -22, "7ee86f"));
    lampOff_ = kit::_newImg(group, themeImage("calendar/door_lights1"));
    lampOn_ = kit::_newImg(group, themeImage("calendar/door_lights2"));
    // Inside the card's rim and above the price's star.
    for (const auto& lamp : {lampOff_, lampOn_}) lamp->setPosition(22, -12);
    // One lamp picture starts hidden and each tick flips both, so exactly one of them shows at a
    // time.
    lampOff_->setVisible(false);
    tweenGroup()->timer(kLampMs, [this] {
        lampOff_->setVisible(!lampOff_->isVisible());
        lampOn_->setVisible(!lampOn_->isVisible());
    }, -1);
    price_ = kit::_newGrp(group);
    auto cost = line(kit::Utils::formatNumber(record().prize), 22, 0, "FFFFFF");
    cost.shadowColor = "000000";
    cost.shadowAlpha = 0.5;
    const auto* calendar = runningCalendar();
    const auto gradient = calendar ? calendar->getThemeValue("currencyColor") : nlohmann::json();
    // A theme without a gradient object holding a string "top" keeps the price white.
    if (gradient.is_object() && gradient.value("top", nlohmann::json()).is_string()) {
        cost.color = kit::GradientPaint{gradient["top"].get<std::string>(), gradient["bottom"].get<std::string>()};
    }
    auto amount = kit::Utils::createTextOption(price_.get(), cost);
    auto star = kit::_newImg(price_, themeImage("ico_star"));
    star->setX(amount->getWidth() / 2 + 12);
    // The price and its star stand centred together on the card.
    price_->setPosition(-(12 + star->width() / 2) / 2, touchDisabled ? 20 : 6);
    button_ = kit::_newImg(group, themeImage("calendar/door_btn_open"));
    button_->setY(38);
    // The button is still created when touch is disabled, only transparent, so open() can handle
    // both cases alike.
    if (touchDisabled) {
        button_->setAlpha(0);
    } else {
        kit::Utils::createTextOption(group.get(), line(cardText("takeoff"), 12, 38, "FFFFFF"));
        buttonText_ = true;
    }
    if (record().hasTicketInside) {
        // Hangs on the view and not on the content group, so the group's enlargement in open()
        // would not carry it along.
        badge_ = kit::_newImg(view(), themeImage("calendar/door_badge_raffle"));
        badge_->setPosition(34, -44);
    }
}

// The tilt is drawn anew for each card built, so a rebuilt card may lean differently.
void SummerCard::drawPurchased() {
    contentGroup()->setRotation(static_cast<double>(kit::_random(-6, 9)));
    const auto& group = contentGroup();
    kit::_newImg(group, themeImage("calendar/polaroid_bg"));
    const std::string picture = summerRewardPicture(*record().reward);
    reward_ = kit::_newImg(group, picture);
    reward_->setScale(0.4, 0.4);
    reward_->setY(-7);
    // On the photo's blue band, inside its edges.
    auto title = line(record().title, 15, -34, "FFFFFF");
    title.shadowColor = "3b2410";
    kit::Utils::createTextOption(group.get(), title);
    // What the day gave, in the photo's empty lower part, clear of the badge.
    const std::string amount = rewardAmountText(*record().reward);
    if (!amount.empty()) {
        auto count = line(amount, 13, 22, "1a6fc4");
        count.maxWidth = 50;
        kit::Utils::createTextOption(group.get(), count);
    }
    kit::_newImg(group, themeImage("calendar/door_badge_check"))->setPosition(30, 38);
}

// Turns the mask once and sets the timer for the next turn. Going from 359 back to 0 is a step of
// one degree, so the circling looks unbroken. The timer is set even when the turn is skipped, so
// the light resumes by itself once the card is active.
void SummerCard::turnFrame() {
    if (isActive() && frame_ && engine::mask(*frame_)) {
        engine::setMaskRotation(*frame_, 0);
        tweenGroup()->to(frame_, {.maskRotation = 359, .timeMs = kFrameTurnMs});
    }
    tweenGroup()->timerId(kFrameTimer, kFrameTurnMs, [this] { turnFrame(); });
}

void SummerCard::activate() {
    DoorContent::activate();
    if (kind() != Kind::Open) return;
    if (badge_) {
        // Not set again in its callback, unlike the lock's timer, so the badge shakes once per
        // activation.
        tweenGroup()->timerId(kBadgeTimer, kit::_random(3000, 8000), [this] {
            if (isActive() && badge_) kit::Anim::rotaShake(badge_);
        });
    }
    turnFrame();
}

void SummerCard::deactivate() {
    DoorContent::deactivate();
    tweenGroup()->stopIdTimer(kFrameTimer);
    tweenGroup()->stopIdTimer(kBadgeTimer);
}

void SummerCard::open(std::function<void()> onFinished) {
    // In these cases onFinished is not called, so a caller must not wait for it.
    if (kind() != Kind::Open || isDestroyed()) return;
    // The timers stop before the parts go, so no turn or shake starts during the opening.
    tweenGroup()->stopIdTimer(kFrameTimer);
    tweenGroup()->stopIdTimer(kBadgeTimer);
    if (badge_) badge_->removeSelf();
    badge_.reset();
    // Without the mask the whole frame is visible for the flash below.
    if (frame_) engine::removeMask(*frame_);
    if (price_) price_->removeSelf();
    price_.reset();
    if (button_) {
        tweenGroup()->to(button_, {.y = button_->y() + 20, .alpha = 0.0, .xScale = 2.0, .yScale = 2.0, .timeMs = 500});
        kit::Anim::flash(button_);
    }
    if (frame_) kit::Anim::flash(frame_);
    tweenGroup()->to(contentGroup(), {.xScale = 1.5, .yScale = 1.5, .timeMs = kOpenMs});
    // The card grows for 500 ms, then the view fades for another 500 ms. onFinished runs as the
    // fade begins, so the card is still visible at that moment.
    tweenGroup()->timer(kOpenMs, [this, onFinished = std::move(onFinished)] {
        tweenGroup()->fadeOut(view(), kOpenMs);
        if (onFinished) onFinished();
    });
}

void SummerCard::destroy() {
    // Lets the destructor come here again after an explicit destroy().
    if (isDestroyed()) return;
    // The flip board was given this card's tween group, so it goes before the base class is
    // destroyed.
    date_.reset();
    DoorContent::destroy();
}

}  // namespace dbc
