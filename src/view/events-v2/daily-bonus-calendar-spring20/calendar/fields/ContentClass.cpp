/*
 * Builds one open, purchased or locked door from a Setup and a Look, and then runs its skeleton,
 * day sound and unlocking. The free helpers turn a reward's json into a type, an amount text and a
 * picture path, and the constructor picks the parts that fit the door's kind. Afterwards the door
 * is driven from outside through resumeAnimation(), pauseAnimation() and fadeAnimation(); pausing
 * can set the alpha to 0, so a partial fade has to come after it. Parts a door lacks stay null,
 * and the methods check for that.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/display/Mask.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The highest day sound that resumeAnimation() stops, so it has to cover the largest shownNumber()
// in use.
constexpr int kDaySounds = 32;

std::string lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string textOf(const nlohmann::json& value) {
    // A type or title longer than any is none.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return engine::json::charCount(text) <= engine::json::kTextLimit ? text : std::string();
    }
    // A type sent as a whole number is kept as its decimal text; other json values give an empty
    // string.
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return {};
}

std::string daySoundOf(std::int64_t n) { return themeFolder() + "/sounds/day" + std::to_string(n); }

// The sound manager's event key: the calendar's own sound switch mutes it.
std::string runningTheme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

// The frame's three door skeletons, the milestone's its own.
std::string frameSkeletonFile(const FieldConfig& record, std::int64_t n) {
    // For ordinary doors the remainder selects the file: 1 gives day1.json, 2 gives day2.json and
    // 3 gives day0.json.
    return record.milestone ? std::string("day_milestone.json") : "day" + std::to_string(n % 3) + ".json";
}

double layoutContentHeight() { return layoutManager->getActualSize().second; }

}  // namespace

std::string rewardTypeLower(const nlohmann::json& reward) {
    // The object check comes first because json's value() throws on anything that is not an
    // object.
    return reward.is_object() ? lower(textOf(reward.value("type", nlohmann::json()))) : "";
}

std::string rewardAmountText(const nlohmann::json& reward) {
    const std::int64_t amount = engine::json::getInt(reward, "amount", 0, "dbc", engine::json::range::kAmount);
    // A missing, zero or negative amount gives no text. An amount of 5 reads "5" for chips and
    // "x5" for other types.
    if (amount <= 0) return {};
    const std::string grouped = kit::Utils::formatNumber(static_cast<double>(amount));
    return rewardTypeLower(reward) == "chips" ? grouped : "x" + grouped;
}

std::string rewardPicture(const nlohmann::json& reward) {
    const std::string t = rewardTypeLower(reward);
    std::string name = "reward_" + t;
    if (t == "loyaltypoints") {
        if (dataManager->isSorvaneApp()) name += "_zk";
        else if (dataManager->isTolvaneApp()) name += "_tolvane";
    } else if (t == "personaljackpotbooster") {
        // Unlike the type, the subType keeps its upper and lower case in the file name.
        name += textOf(reward.value("subType", nlohmann::json()));
    }
    const std::string path = "calendar/buy_layer/" + name;
    // The name is made from the reward's own data, so it is checked before it is used as an asset
    // path. A refused or empty type is logged and gives an empty path, which callers must expect.
    if (t.empty() || !kit::isSafeAssetPath(path)) {
        engine::log::warn("dbc: no picture for the reward type \"" + t + "\"");
        return {};
    }
    return themeImage(path);
}

std::shared_ptr<engine::Group> makeDayNumber(std::int64_t number) {
    auto group = kit::_newGrp();
    const std::string folder = themeImage("calendar/numbers/number_");
    if (number > 9) {
        // Draws two digit pictures, so 12 becomes "1" and "2"; the second is placed from the first
        // one's width. Numbers up to 9 use a single picture.
        const std::string digits = std::to_string(number);
        auto first = kit::_newImg(group, folder + digits.substr(0, 1));
        auto second = kit::_newImg(group, folder + digits.substr(1, 1));
        second->setX(first->x() + first->width() / 2 + 8);
    } else {
        kit::_newImg(group, folder + std::to_string(number));
    }
    // The tilt is drawn anew on each call, so a rebuilt door can lean differently.
    group->setRotation(static_cast<double>(kit::_random(-10, 10)));
    return group;
}

DoorContent::DoorContent(Setup setup, Look look)
    : kind_(setup.kind),
      look_(std::move(look)),
      record_(std::move(setup.record)),
      doorCount_(setup.doorCount),
      tweenGroup_(setup.parentTween ? setup.parentTween->createSubTweenGroup() : TweenGroup::create()),
      view_(kit::_newGrp()),
      content_(kit::_newGrp(view_)) {
    // The record was moved out of setup in the initialiser list, so from here on it is read from
    // record_.
    const std::int64_t n = shownNumber();
    const std::string& house = kind_ == Kind::Locked ? look_.lockedHouse : look_.openHouse;
    if (!house.empty()) house_ = kit::_newImg(content_, themeImage(house + std::to_string(n)));
    SpineParams params{.atlasFile = look_.atlas,
                       .jsonFile = (look_.skeletonFile ? look_.skeletonFile : &frameSkeletonFile)(record_, n),
                       .path = themeFolder() + "/animations/",
                       .scale = look_.skeletonScale,
                       .animation = look_.animation,
                       .loops = true};
    if (kind_ == Kind::Purchased) {
        const std::string sound = daySound();
        // Runs at the end of each loop, so the sound repeats with the animation. It captures this,
        // and destroy() takes the skeleton down with the door.
        params.onComplete = [this, sound](engine::skeletal::TrackEntry&) {
            // Only the door in the middle (drawn at full alpha) is heard.
            if (spine_ && spine_->skeleton().alpha() == 1) soundManager->playSFX(sound, {}, 0, runningTheme());
        };
    }
    // A locked door gets a skeleton only when its Look asks for one, hence the null checks on
    // spine_ below.
    if (kind_ != Kind::Locked || look_.lockedSkeleton) spine_ = kit::Anim::newSpine(content_.get(), params);
    if (spine_ && kind_ != Kind::Locked) spine_->skeleton().setAlpha(0);
    // Paused so that the first resumeAnimation() really starts it: restartAnimation() leaves a
    // playing skeleton alone.
    if (spine_ && kind_ == Kind::Purchased) spine_->skeleton().pause();

    if (record_.milestone && look_.milestoneSign) {
        milestone_ = kit::_newImg(content_, themeImage("calendar/milestone-" + record_.milestoneMultiplier + "x"));
        milestone_->setScale(0.6, 0.6);
        milestone_->setX(-110);
    }
    // The final door carries no number, and an open door has one only when the setup asks for it.
    if (!isFinalDoor() && (kind_ != Kind::Open || setup.showNumber)) {
        number_ = makeDayNumber(n);
        number_->setScale(0.7, 0.7);
        // Inside the house's left edge below the price badge across its top
        // and the roof's corner, so the whole number stands on the door; a
        // door without a house picture has its number in the empty corner
        // at the upper left of its rounded arch, where it reads as the
        // door's own and not as a neighbour's.
        if (house_ && house_->width() > 0) {
            // A house picture 200 wide and 300 high puts the number at (-82, -95).
            number_->setPosition(-house_->width() / 2 + 18, -house_->height() / 2 + 55);
        } else {
            number_->setPosition(-85, -162);
        }
        content_->insert(number_);
    }
    if (kind_ == Kind::Open && !setup.touchDisabled) {
        priceButton_ = kit::_newGrp(content_);
        kit::_newImg(priceButton_, themeImage(look_.priceGround));
        auto icon = kit::_newImg(priceButton_, themeImage("ico_currency"));
        icon->setX(-25);
        kit::TextOption text;
        text.text = kit::Utils::formatNumber(record_.prize);
        text.font = runningCalendar() ? runningCalendar()->getThemeFont() : text.font;
        text.size = 20;
        text.x = 12;
        text.color = look_.priceColor;
        kit::Utils::createTextOption(priceButton_.get(), text);
        // In front of the door's lower half, clear above the grass strip's
        // blades: the door rises from its origin, which stands just above
        // the screen's bottom edge.
        priceButton_->setY(-58);
    }
    if (kind_ == Kind::Open && record_.hasTicketInside) {
        raffleBadge_ = kit::_newImg(content_, themeImage("calendar/door_badge_raffle"));
        // At the rounded arch's upper right corner, just outside the wreath,
        // so it stays plainly the door's own without hiding its flowers.
        raffleBadge_->setX(80);
        raffleBadge_->setY(-166);
    }
    if (kind_ == Kind::Purchased) {
        // A purchased door must come with a reward in its record, as it is dereferenced here
        // without a check.
        const std::string picture = rewardPicture(*record_.reward);
        rewardImage_ = picture.empty() ? kit::_newImg("") : kit::_newImg(picture);
        rewardImage_->setScale(0.55, 0.55);
        // Beside the door, under the next entry; the last entry's own when
        // the table ends at this door.
        auto place = fieldPosition(record_.day + 2, doorCount_);
        if (!place) place = fieldPosition(record_.day + 1, doorCount_);
        // A door of day 4 takes the x of entry 6, or of entry 5 when there is no entry 6, less
        // 120: an entry at 900 puts the picture at 780.
        rewardImage_->setX((place ? place->x : 0) - 120);
        rewardImage_->setY(layoutContentHeight() - 20);
        if (!look_.rewardMask.empty()) maskReward(*rewardImage_);
        // The picture hangs in the shared foreground and not in view_, so removing or fading the
        // door's view does not touch it; destroy() removes it separately.
        if (setup.foreground) {
            setup.foreground->insert(rewardImage_);
            if (look_.rewardStripToFront) setup.foreground->toFront();
        }
    }
}

// Creates the groups and the tween group but no pictures or skeleton, and look_ keeps its
// defaults. The record is moved out of the caller's setup, which must not read it afterwards.
DoorContent::DoorContent(Setup& setup, Undrawn)
    : kind_(setup.kind),
      record_(std::move(setup.record)),
      doorCount_(setup.doorCount),
      tweenGroup_(setup.parentTween ? setup.parentTween->createSubTweenGroup() : TweenGroup::create()),
      view_(kit::_newGrp()),
      content_(kit::_newGrp(view_)) {}

// The qualified name pins the call to this class's own cleanup, since any derived part is already
// gone by now.
DoorContent::~DoorContent() { DoorContent::destroy(); }

// Days count from 0, so with 24 doors the final one is day 23. The cast before the subtraction
// turns a count of 0 into -1, which matches no day from 0 up.
bool DoorContent::isFinalDoor() const { return record_.day == static_cast<std::int64_t>(doorCount_) - 1; }

std::string DoorContent::daySound() const { return daySoundOf(shownNumber()); }

std::int64_t DoorContent::shownNumber() const {
    const std::int64_t n = record_.day + 1;
    // With a highest number of 25, day 30 shows 25 and shares that number's house picture and day
    // sound; 0 or less means no cap.
    return look_.highestNumber > 0 ? std::min(n, look_.highestNumber) : n;
}

void DoorContent::maskReward(engine::DisplayObject& picture) const {
    if (!assetManager.exists()) return;
    const auto mask = assetManager->getAssetMask(themeImage(look_.rewardMask));
    // Without a mask the picture stays whole. Scale and position are set only once the mask has
    // been applied to the picture.
    if (!mask || !mask->applyTo(picture)) return;
    engine::setMaskScale(picture, look_.rewardMaskScaleX, look_.rewardMaskScaleY);
    engine::setMaskY(picture, look_.rewardMaskY);
}

// A skeleton that is already playing is left untouched, its alpha included. Otherwise the tracks
// are cleared, so the loop begins at its start and not where it was paused.
void DoorContent::restartAnimation() {
    if (!spine_ || spine_->skeleton().isPlaying()) return;
    spine_->skeleton().setAlpha(1);
    spine_->animationState().clearTracks();
    spine_->skeleton().resume();
    spine_->animationState().setAnimation(0, look_.animation, true);
}

void DoorContent::hideSpine() {
    if (!spine_ || !spine_->skeleton().isPlaying()) return;
    spine_->skeleton().pause();
    spine_->skeleton().setAlpha(0);
}

void DoorContent::resumeAnimation() {
    // A locked door goes on from where it was paused and has no sound, so it does not use
    // isAnimationRunning_.
    if (kind_ == Kind::Locked) {
        if (!spine_) return;
        if (!spine_->skeleton().isPlaying()) spine_->skeleton().resume();
        spine_->skeleton().setAlpha(1);
        return;
    }
    // ScrollContent asks for this again whenever the strip moves; the flag keeps repeated calls
    // from stopping the sound and restarting the loop.
    if (isAnimationRunning_) return;
    isAnimationRunning_ = true;
    if (kind_ == Kind::Purchased) {
        // Another door came to the middle: only its own day sound may play.
        for (int i = 1; i <= kDaySounds; ++i) soundManager->stopSound(daySoundOf(i));
    }
    restartAnimation();
}

void DoorContent::pauseAnimation() {
    if (kind_ == Kind::Locked) {
        if (!spine_) return;
        if (spine_->skeleton().isPlaying()) spine_->skeleton().pause();
        spine_->skeleton().setAlpha(0);
        return;
    }
    if (!isAnimationRunning_) return;
    isAnimationRunning_ = false;
    hideSpine();
    // Reached only when the door changes from running to paused, so a door that was already quiet
    // cannot cut off a sound.
    if (kind_ == Kind::Purchased) soundManager->stopSound(daySound());
}

void DoorContent::fadeAnimation(double alpha) {
    // Fades the skeleton alone; house, number and badges keep their alpha. For a purchased door,
    // exactly 1 is also what lets its day sound play.
    if (spine_) spine_->skeleton().setAlpha(alpha);
}

// Does nothing for other kinds or after destroy(). The price and badge go at once, the unlock
// animation plays a single time, and after 2500 ms the door starts to fade.
void DoorContent::open(std::function<void()> onFinished) {
    if (kind_ != Kind::Open || destroyed_) return;
    if (raffleBadge_) raffleBadge_->removeSelf();
    if (priceButton_) priceButton_->removeSelf();
    raffleBadge_.reset();
    priceButton_.reset();
    if (spine_) {
        spine_->skeleton().setAlpha(1);
        spine_->skeleton().resume();
        spine_->animationState().setAnimation(0, isFinalDoor() ? "unlock_king" : "unlock", false);
    }
    auto& sounds = *soundManager;
    sounds.playDelayedSound(themeImage("sounds/bubble"), 2000, {}, 0, runningTheme());
    sounds.playDelayedSound(themeImage("sounds/win"), 2500, {}, 0, runningTheme());
    tweenGroup_->timer(2500, [this, onFinished = std::move(onFinished)] {
        tweenGroup_->fadeOut(view_, 500);
        // Called as the 500 ms fade begins, not when it ends. If the door is destroyed before the
        // timer fires, cancelAll() drops the timer and this is not called.
        if (onFinished) onFinished();
    });
}

// May be called repeatedly, by the owner and again by the destructor. Timers are cancelled before
// the views are removed, since the one from open() uses this and view_.
void DoorContent::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (spine_) spine_->skeleton().pause();
    tweenGroup_->cancelAll();
    if (rewardImage_) rewardImage_->removeSelf();
    if (spine_) spine_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
