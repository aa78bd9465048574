#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

class Spine;
class TweenGroup;

namespace dbc {

// The reward record's `type` in lower case; empty when it has none.
std::string rewardTypeLower(const nlohmann::json& reward);

// The picture of a reward record: "calendar/buy_layer/reward_" + its lower
// type, with the edition's loyalty-point variant and the booster's subType.
// Empty when the type or subType would not make a safe asset path.
std::string rewardPicture(const nlohmann::json& reward);

// What a bought door's reward holds, for the line under its picture: chips
// as their grouped amount, any other reward as "x" and its count; empty
// without a positive amount.
std::string rewardAmountText(const nlohmann::json& reward);

// The day number as digit images (the first two digits of 10 and above),
// tilted by a random whole angle from -10 to 10.
std::shared_ptr<engine::Group> makeDayNumber(std::int64_t number);

// What a day door shows in its state: the door's skeleton, the milestone
// sign and the day number; an open door adds its price and raffle badge, a
// purchased one its reward picture at the foot of the screen and its day
// sound while it stands in the middle.
class DoorContent {
public:
    enum class Kind { Locked, Open, Purchased };

    struct Setup {
        Kind kind = Kind::Locked;
        FieldConfig record;
        std::shared_ptr<TweenGroup> parentTween;
        std::size_t doorCount = 0;
        // Where a purchased door puts its reward picture; may be null.
        std::shared_ptr<engine::Group> foreground;
        bool touchDisabled = false;
        bool showNumber = true;
    };
    // What an edition draws: the frame's own look is the default.
    struct Look {
        // The house behind a door, prefix of the picture + number; none when empty.
        std::string lockedHouse, openHouse;
        bool lockedSkeleton = true;
        bool milestoneSign = true;
        std::string atlas = "mask1.atlas";
        // The skeleton file of a door with its shown number.
        std::string (*skeletonFile)(const FieldConfig& record, std::int64_t number) = nullptr;
        double skeletonScale = 0.3;
        std::string animation = "animation";
        std::string priceGround = "btn_cta";
        // Dark on the light confirm plate, as the confirm buttons write.
        std::string priceColor = "3B1A05";
        // Numbers (and their pictures and sounds) stop at this one; 0: no cap.
        std::int64_t highestNumber = 0;
        // The reward picture's mask, with its scale across and down and its drop.
        std::string rewardMask;
        double rewardMaskScaleX = 1, rewardMaskScaleY = 1, rewardMaskY = 0;
        bool rewardStripToFront = false;
    };
    // How the door view makes its contents: an edition's module
    // "calendar.fields.ContentClass".
    using Make = std::unique_ptr<DoorContent>(Setup setup);

    explicit DoorContent(Setup setup) : DoorContent(std::move(setup), Look{}) {}
    DoorContent(Setup setup, Look look);
    virtual ~DoorContent();
    DoorContent(const DoorContent&) = delete;
    DoorContent& operator=(const DoorContent&) = delete;

    virtual void activate() { isActive_ = true; }
    virtual void deactivate() { isActive_ = false; }
    virtual void resumeAnimation();
    virtual void pauseAnimation();
    virtual void fadeAnimation(double alpha);
    // Only an open door plays its opening and calls back.
    virtual void open(std::function<void()> onFinished);
    virtual void destroy();

    Kind kind() const { return kind_; }
    bool isActive() const { return isActive_; }
    bool isAnimationRunning() const { return isAnimationRunning_; }
    bool isFinalDoor() const;
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& house() const { return house_; }
    const std::shared_ptr<Spine>& spine() const { return spine_; }
    const std::shared_ptr<engine::Group>& number() const { return number_; }
    const std::shared_ptr<engine::DisplayObject>& milestoneSign() const { return milestone_; }
    const std::shared_ptr<engine::Group>& priceButton() const { return priceButton_; }
    const std::shared_ptr<engine::DisplayObject>& raffleBadge() const { return raffleBadge_; }
    const std::shared_ptr<engine::DisplayObject>& rewardImage() const { return rewardImage_; }
    std::string daySound() const;
    // The number the door shows: day + 1, within the look's cap.
    std::int64_t shownNumber() const;

protected:
    // Another edition's look: the groups only, drawn by the subclass.
    struct Undrawn {};
    DoorContent(Setup& setup, Undrawn);
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    const std::shared_ptr<engine::Group>& contentGroup() const { return content_; }
    const FieldConfig& record() const { return record_; }
    bool isDestroyed() const { return destroyed_; }

private:
    void restartAnimation();
    void hideSpine();
    void maskReward(engine::DisplayObject& picture) const;

    Kind kind_;
    Look look_;
    FieldConfig record_;
    std::size_t doorCount_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, content_, number_, priceButton_;
    std::shared_ptr<engine::DisplayObject> house_, milestone_, raffleBadge_, rewardImage_;
    std::shared_ptr<Spine> spine_;
    bool isActive_ = false;
    bool isAnimationRunning_ = false;
    bool destroyed_ = false;
};

}  // namespace dbc
