/*
 * Draws one halloween door as a skeletal pumpkin. The constructor derives skin, size and looped
 * animation from the door's kind and record, then adds number, raffle badge, price tag or bought
 * reward. The skeleton starts paused, and activate and deactivate resume and pause it. Doors that
 * are not open for buying play a short extra animation now and then, while open() plays the
 * unlocking and reports back through its callback.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinContent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr const char* kTimer = "pumpkin_idle";

std::string runningTheme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

std::string themeFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : kit::TextOption{}.font;
}

// The multiplier counts only on a milestone; 2, 3 and 5 have a size of their own.
double multiplierOf(const FieldConfig& record) {
    // std::stod throws on a text that does not begin with a number, an empty one included, and
    // such a milestone counts as 1. A text like "3x" still gives 3.
    if (!record.milestone) return 1;
    try {
        return std::stod(record.milestoneMultiplier);
    } catch (...) {
        return 1;
    }
}

kit::TextOption smallText(const std::string& text, double y) {
    kit::TextOption option;
    option.text = text;
    option.font = themeFont();
    option.size = 8;
    option.maxWidth = 120;
    option.y = y;
    return option;
}

}  // namespace

std::shared_ptr<engine::Group> makePumpkinNumber(std::int64_t number, const std::string& type) {
    auto group = kit::_newGrp();
    const std::string folder = themeImage("calendar/numbers/numbers_" + type + "_");
    // Just the first two digits are drawn, so callers keep the number below 100. For 17 the "1"
    // ends at x = 13 and the "7" begins at -13, so the two overlap by 26. Negative numbers are
    // drawn as 0.
    if (number > 9) {
        const std::string digits = std::to_string(number);
        auto tens = kit::_newImg(group, folder + digits.substr(0, 1));
        tens->setAnchorX(1);
        tens->setX(13);
        auto units = kit::_newImg(group, folder + digits.substr(1, 1));
        units->setAnchorX(0);
        units->setX(-13);
    } else {
        kit::_newImg(group, folder + std::to_string(std::max<std::int64_t>(number, 0)));
    }
    group->setRotation(static_cast<double>(kit::_random(-4, 4)));
    return group;
}

PumpkinContent::PumpkinContent(Setup setup) : DoorContent(setup, Undrawn{}) {
    const auto& door = record();
    king_ = isFinalDoor();
    // Days count from 0, the printed numbers from 1. The cap keeps the number within the range
    // there are pictures for.
    const std::int64_t number = std::min(door.day + 1, kHighestNumber);
    auto* calendar = runningCalendar();
    skin_ = king_ ? kKingSkin
                  : (calendar ? calendar->getNextPumpkinNo(door.milestone, *door.milestoneMultiplierSent, number) : 1);
    const bool open = kind() == Kind::Open;
    skinName_ = std::string(open ? "active_" : "inactive_") + std::to_string(skin_);
    // The name serves twice: it is the looped animation, and repeatOneShot puts "idle_" before it
    // for the extra one. A bought final door loops "open_king" and now and then plays
    // "idle_open_king".
    loop_ = kind() == Kind::Locked ? "inactive" : open ? "idle_active" : "open";
    if (king_) loop_ += "_king";

    const double times = multiplierOf(door);
    // A multiplier of 3 gives scale 0.26 and a lift of 20, 5 gives 0.23 and 5, and an ordinary
    // door 0.2 and 0. The lift is negated below, since smaller y is higher.
    scale_ = times == 2 ? 0.24 : times == 3 ? 0.26 : times == 5 ? 0.23 : 0.2;
    lift_ = times > 1 ? (times >= 5 ? 5 : 20) : 0;
    spine_ = kit::Anim::newSpine(contentGroup().get(), {.atlasFile = "pumpkins.atlas",
                                                        .jsonFile = "pumpkins.json",
                                                        .path = themeFolder() + "/animations/",
                                                        .scale = scale_,
                                                        .y = -lift_,
                                                        .skin = skinName_,
                                                        .animation = loop_,
                                                        .loops = true});
    // Stays still until activate resumes it.
    if (spine_) spine_->skeleton().pause();

    numberType_ = kind() == Kind::Purchased ? "off" : "on";
    // The final door carries no number, and an open door has one just when the setup asks for it.
    // The cleared numberType_ in the other branch tells that none was drawn.
    if (!king_ && (!open || setup.showNumber)) {
        number_ = makePumpkinNumber(number, numberType_);
        number_->setPosition(-51, 63);
        contentGroup()->insert(number_);
    } else {
        numberType_.clear();
    }
    if (door.hasTicketInside && kind() != Kind::Purchased) {
        badge_ = kit::_newImg(view(), themeImage("calendar/door_badge_raffle"));
        badge_->setPosition(35, -8);
    }
    if (open && !setup.touchDisabled) drawPriceTag();
    if (kind() == Kind::Purchased) drawPurchased();
    // The period is drawn once per door, so the pumpkins do not move in step.
    if (kind() != Kind::Open) repeatOneShot(kit::_random(6000, 15000));
}

PumpkinContent::~PumpkinContent() { PumpkinContent::destroy(); }

void PumpkinContent::drawPriceTag() {
    priceTag_ = kit::_newGrp(contentGroup());
    priceTag_->setY(90);
    kit::_newImg(priceTag_, themeImage("calendar/btn_pumpkin"))->setY(4.5);
    kit::TextOption price;
    price.text = kit::Utils::formatNumber(record().prize);
    price.font = themeFont();
    price.size = 22;
    price.color = "FFFFFF";
    price.glowColor = "F3540B";
    price.x = -17;
    auto text = kit::Utils::createTextOption(priceTag_.get(), price);
    // Placed from the measured width of the price: a text 60 wide puts the coin at 35, a longer
    // one pushes it further right.
    kit::_newImg(priceTag_, themeImage("ico_currency"))->setX(text->getWidth() / 2 + 5);
}

void PumpkinContent::drawPurchased() {
    const auto& door = record();
    nlohmann::json prize = door.reward->is_object() ? *door.reward : nlohmann::json::object();
    // Copied before the picture and the texts are looked up, because both are given this prize
    // record.
    if (prize.contains("amount")) prize["value"] = prize["amount"];
    const std::string picture = rewardPicture(prize);
    reward_ = picture.empty() ? kit::_newImg(view(), "") : kit::_newImg(view(), picture);
    reward_->setScale(0.35, 0.35);
    const std::int64_t number = door.day + 1;
    // Starts between -32 and -37. Doors 1 and 7 sit 20 lower, at -12 to -17, and door 3 sits 10
    // higher. The number here is the uncapped one.
    double y = -static_cast<double>(kit::_random(32, 37));
    if (number == 1 || number == 7) y += 20;
    if (number == 3) y -= 10;
    reward_->setY(y);
    kit::Anim::moveUpDown(reward_, kit::_random(3000, 4000), static_cast<double>(kit::_random(2, 3)));
    const auto texts = uiRewardIcon::newRewardIcon(prize, true);
    kit::Utils::createTextOption(view().get(), smallText(texts.title, 82));
    kit::Utils::createTextOption(view().get(), smallText(kit::Utils::formatAmountText(texts.subtitle), 90));
    checkmark_ = kit::_newImg(view(), themeImage("checkmark"));
    checkmark_->setPosition(60, 22);
}

// The timer renews itself with the same period after each firing. A door out of action skips the
// animation but keeps the timer, so it carries on once active again. The extra animation plays
// once and the loop is queued behind it; without the queued one the pumpkin would not return to
// its loop.
void PumpkinContent::repeatOneShot(std::int64_t periodMs) {
    tweenGroup()->timerId(kTimer, periodMs, [this, periodMs] {
        if (isDestroyed()) return;
        if (isActive() && spine_) {
            spine_->animationState().setAnimation(0, "idle_" + loop_, false);
            spine_->animationState().addAnimation(0, loop_, true);
        }
        repeatOneShot(periodMs);
    });
}

void PumpkinContent::activate() {
    DoorContent::activate();
    if (spine_) spine_->skeleton().resume();
    if (badge_ && kind() == Kind::Open) {
        tweenGroup()->timerId("badge_shake", kit::_random(3000, 8000), [this] {
            if (isActive() && badge_) kit::Anim::rotaShake(badge_);
        });
    }
}

void PumpkinContent::deactivate() {
    DoorContent::deactivate();
    if (spine_) spine_->skeleton().pause();
    tweenGroup()->stopIdTimer("badge_shake");
}

// A door of another kind, or a destroyed one, returns at once without calling onFinished, so
// callers must not wait for it there.
void PumpkinContent::open(std::function<void()> onFinished) {
    if (kind() != Kind::Open || isDestroyed()) return;
    tweenGroup()->stopIdTimer("badge_shake");
    if (badge_) badge_->removeSelf();
    if (priceTag_) priceTag_->removeSelf();
    badge_.reset();
    priceTag_.reset();
    if (spine_) {
        // The door may be paused at this point, and the unlocking would then stand still.
        spine_->skeleton().resume();
        spine_->animationState().setAnimation(0, king_ ? "unlock_king" : "unlock", false);
    }
    soundManager->playDelayedSound(themeImage("sounds/bubble"), 2000, {}, 0, runningTheme());
    soundManager->playDelayedSound(themeImage("sounds/win"), 2500, {}, 0, runningTheme());
    // The callback comes as the fade begins, 500 ms before the door is invisible.
    tweenGroup()->timer(2500, [this, onFinished = std::move(onFinished)] {
        tweenGroup()->fadeOut(view(), 500);
        if (onFinished) onFinished();
    });
}

// Also called by the destructor, where the test makes a second run do nothing. The skeleton is
// ended before the base takes down the groups it was added to.
void PumpkinContent::destroy() {
    if (isDestroyed()) return;
    if (spine_) {
        spine_->skeleton().pause();
        spine_->destroy();
    }
    DoorContent::destroy();
}

}  // namespace dbc
