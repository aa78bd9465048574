/*
 * Draws a locked, purchased or open door in the constructor and gives the open one its idle
 * effects. Activation starts a repeating gloss sweep and a single badge shake, and deactivation
 * and opening stop both by timer id. Opening takes the parts off the door, flashes the bare frame,
 * enlarges the content group and then fades the view. The locked door's shake runs on its own
 * chain of timers from construction on.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasDoor.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr const char* kGlossTimer = "animateGlossFn";
constexpr const char* kDoorBadgeTimer = "animateRaffleTicketFn";
constexpr const char* kDoorLockTimer = "lockShake";

std::string doorFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : kit::TextOption{}.font;
}

// If the mask asset is not found, the object simply stays unmasked.
void masked(engine::DisplayObject& object, const std::string& picture) {
    if (const auto mask = assetManager->getAssetMask(themeImage(picture))) mask->applyTo(object);
}

kit::TextOption dateLine(const std::string& words, double size, double y, const char* bottom) {
    kit::TextOption option;
    option.text = words;
    option.font = doorFont();
    option.size = size;
    option.y = y;
    // The colour runs from white to the given bottom colour, and the shadow falls straight down by
    // 2.
    option.color = kit::Utils::gradient("FFFFFF", bottom);
    option.shadowColor = "39176c";
    option.shadowSizeX = 0;
    option.shadowSizeY = 2;
    return option;
}

}  // namespace

// Apart from the loyalty suffix the type goes in as spelled: "Chips" gives reward_Chips, so the
// picture needs that same capital letter.
std::string xmasRewardPicture(const nlohmann::json& reward) {
    std::string type = reward.is_object() && reward.value("type", nlohmann::json()).is_string()
                           ? reward["type"].get<std::string>()
                           : std::string();
    if (type == "LoyaltyPoints") {
        if (dataManager->isSorvaneApp()) type += "_zk";
        else if (dataManager->isTolvaneApp()) type += "_tolvane";
    }
    const std::string path = "calendar/buy_layer/reward_" + type;
    if (type.empty() || !kit::isSafeAssetPath(path)) {
        engine::log::warn("dbc: no Christmas picture for the reward type \"" + type + "\"");
        return {};
    }
    return themeImage(path);
}

// The locked and purchased branches return early, so the gloss, frame, price and open text exist
// only on an open door and stay null on the others.
XmasDoor::XmasDoor(Setup setup) : DoorContent(setup, Undrawn{}) {
    const auto& group = contentGroup();
    if (kind() == Kind::Locked) {
        auto door = kit::_newImg(group, themeImage("calendar/doors/door_locked"));
        const auto* calendar = runningCalendar();
        const auto date = calendar ? calendar->getCalendarDay(record().day) : CalendarCore::CalendarDay{};
        dayText_ = date.dayOfMonth + ".";
        kit::Utils::createTextOption(group.get(), dateLine(dayText_, 50, -15, "ffdd55"));
        // "December" becomes "Dec", and the empty month of a default day stays empty.
        kit::Utils::createTextOption(group.get(), dateLine(date.month.substr(0, 3), 26, 20, "e1c9f2"));
        lock_ = kit::_newImg(view(), themeImage("calendar/doors/door_badge_lock"));
        // Measured from the door's middle: a door 120 by 160 puts the lock at 42, 41.
        lock_->setPosition(door->width() / 2 - 18, door->height() / 2 - 39);
        shakeLockLater();
        return;
    }
    if (kind() == Kind::Purchased) {
        auto door = kit::_newImg(group, themeImage("calendar/doors/door_open"));
        // A purchased record must hold a reward, as it is dereferenced here and again for the
        // amount.
        reward_ = kit::_newImg(group, xmasRewardPicture(*record().reward));
        reward_->setScale(0.6, 0.6);
        reward_->setX(-2);
        // What the door gave, on the door's foot under the picture.
        const std::string amount = rewardAmountText(*record().reward);
        if (!amount.empty()) {
            kit::TextOption line = dateLine(amount, 15, door->height() / 2 - 13, "ffdd55");
            // Leaves 12 free on each side, so a door 120 wide gives the amount 96.
            line.maxWidth = door->width() - 24;
            kit::Utils::createTextOption(group.get(), line);
        }
        kit::_newImg(group, themeImage("calendar/doors/door_badge_check"))
            ->setPosition(door->width() / 2 - 15, -door->height() / 2 + 15);
        return;
    }
    kit::_newImg(group, themeImage("calendar/doors/door_active"));
    // Holds the same picture twice: one copy stays still, the other is transparent until sweep()
    // moves it. Masking the group cuts both to the door's shape.
    gloss_ = kit::_newGrp(group);
    kit::_newImg(gloss_, themeImage("calendar/doors/door_gloss"));
    sweep_ = kit::_newImg(gloss_, themeImage("calendar/doors/door_gloss"));
    sweep_->setAlpha(0);
    masked(*gloss_, "calendar/doors/door_mask");
    frame_ = kit::_newImg(group, themeImage("calendar/doors/door_frame"));
    masked(*frame_, "calendar/doors/door_frame_mask2");
    // The wording is part of the picture, so each locale needs its own asset.
    openText_ = kit::_newImg(group, themeImage("calendar/doors/door_opentext_" + kit::_locale()));
    openText_->setY(-19);
    price_ = kit::_newGrp(group);
    price_->setY(21);
    kit::_newImg(price_, themeImage("starcount_bg"));
    kit::TextOption cost;
    cost.text = kit::Utils::formatNumber(record().prize);
    cost.font = doorFont();
    cost.size = 22;
    cost.color = "FFFFFF";
    cost.shadowColor = "000000";
    kit::Utils::createTextOption(price_.get(), cost);
    if (record().hasTicketInside) {
        badge_ = kit::_newImg(view(), themeImage("calendar/doors/door_badge_lotto"));
        // Right of the middle, between the open button above and the price
        // plate below, touching neither.
        badge_->setPosition(44, 4);
    }
}

XmasDoor::~XmasDoor() { XmasDoor::destroy(); }

void XmasDoor::shakeLockLater() {
    tweenGroup()->timerId(kDoorLockTimer, kit::_random(3000, 8000), [this] {
        if (isActive() && lock_) kit::Anim::rotaShake(lock_);
        // Setting the timer again here draws a new delay for every shake.
        shakeLockLater();
    });
}

void XmasDoor::sweep() {
    // openText_ needs no test of its own below, since it is created with sweep_ and reset together
    // with it in open().
    if (!isActive() || !sweep_) return;
    // A tween still running on the sweep would pull x and alpha against the new one.
    tweenGroup()->cancel(sweep_);
    sweep_->setX(-100);
    sweep_->setAlpha(1);
    // The copy slides from -100 to its resting place and fades out on the way, so it ends hidden
    // over the still gloss.
    tweenGroup()->to(sweep_, {.x = 0.0, .alpha = 0.0, .timeMs = 1000, .easing = engine::easing::outQuad});
    kit::Anim::fadeInFlash(openText_, 0.4);
    kit::Anim::hover(openText_);
}

void XmasDoor::activate() {
    DoorContent::activate();
    if (kind() != Kind::Open) return;
    if (badge_) {
        tweenGroup()->timerId(kDoorBadgeTimer, kit::_random(3000, 8000), [this] {
            if (isActive() && badge_) kit::Anim::rotaShake(badge_);
        });
    }
    // The random delay is drawn once per activation and then repeated, so a door drawn at 4000
    // sweeps every 4 s until it is activated again.
    if (gloss_) tweenGroup()->timerId(kGlossTimer, kit::_random(3000, 8000), [this] { sweep(); }, -1);
}

void XmasDoor::deactivate() {
    DoorContent::deactivate();
    tweenGroup()->stopIdTimer(kGlossTimer);
    tweenGroup()->stopIdTimer(kDoorBadgeTimer);
}

void XmasDoor::open(std::function<void()> onFinished) {
    // A door that is not open or is already destroyed returns without calling onFinished.
    if (kind() != Kind::Open || isDestroyed()) return;
    tweenGroup()->stopIdTimer(kGlossTimer);
    tweenGroup()->stopIdTimer(kDoorBadgeTimer);
    // The pointers are reset as well as the objects removed, because the timer callbacks test them
    // for null. The sweep goes before the gloss group that contains it.
    for (auto* part : {&badge_, &sweep_, &openText_}) {
        if (*part) (*part)->removeSelf();
        part->reset();
    }
    if (gloss_) gloss_->removeSelf();
    gloss_.reset();
    if (price_) price_->removeSelf();
    price_.reset();
    if (frame_) {
        // Takes the mask off first so that the flash covers the whole frame.
        engine::removeMask(*frame_);
        kit::Anim::flash(frame_);
    }
    tweenGroup()->to(contentGroup(), {.xScale = 1.5, .yScale = 1.5, .timeMs = kOpenMs});
    // onFinished runs 500 ms after the call, as the fade starts, not when the view has vanished.
    tweenGroup()->timer(kOpenMs, [this, onFinished = std::move(onFinished)] {
        tweenGroup()->fadeOut(view(), kOpenMs);
        if (onFinished) onFinished();
    });
}

void XmasDoor::destroy() {
    // The destructor calls this too, so a second call has to do nothing.
    if (isDestroyed()) return;
    DoorContent::destroy();
}

}  // namespace dbc
