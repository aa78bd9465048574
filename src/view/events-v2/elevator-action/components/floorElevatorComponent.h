#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.h"
#include "engine/display/Forward.h"
#include "src/view/ui/effects/sparkleEffect.h"

struct BulkImageList;
class BorderTextField;
class TweenGroup;
namespace kit {
class TextObject;
}

// The elevator car of one floor: the chip stack with its glows and the
// chips in the car, two sliding door leaves, a black cover that puts the
// light out and the "next floor" sign; it plays the door, party and fail
// animations.
class FloorElevatorComponent {
public:
    using Done = std::function<void()>;
    static constexpr std::int64_t kDoorMs = 2000;
    static constexpr std::int64_t kPartyDoorMs = 2600;
    static constexpr double kLeftClosed = -5, kLeftOpen = -45, kRightClosed = 35, kRightOpen = 72;
    static constexpr double kSignX = 14, kSignY = -6, kSignScale = 0.55;

    struct DataVo {
        bool hasNextFloorSign = false;
    };
    static DataVo createDataVo(bool showNextFloorSign = false) { return {showNextFloorSign}; }
    static std::shared_ptr<FloorElevatorComponent> init(const DataVo& data);
    explicit FloorElevatorComponent(const DataVo& data);

    void draw(BulkImageList& assetList);
    void openDoor(Done onComplete = {}, bool sound = true);
    void closeDoor(Done onComplete = {}, bool sound = true);
    void party(Done onComplete = {});
    void displayFailed(std::int64_t delayMs = 0, Done onComplete = {});
    void showChipStack(bool value);
    void updateChipRewards(std::optional<double> amount);
    void updateNextLevelChips(std::optional<double> amount);
    void focusPosNextFloorSign(double yPos = -15, std::int64_t delayMs = 0, bool playSound = true);
    void resetPosNextFloorSign(bool animated);
    void reset();
    void show(bool value);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What tests and the floor view read.
    std::optional<bool> doorOpen() const { return doorOpen_; }
    bool signInFocus() const { return signInFocus_; }
    double elevatorCarShownReward() const;
    std::string signRewardText() const;
    // Its glints show (they run only over chips in the car).
    bool sparkling() const { return sparkle_ != nullptr && sparkle_->view()->isVisible(); }
    double leftLeafX() const;

private:
    void moveDoor(bool open, Done onComplete, bool sound, bool animated);
    void removeSparkle();

    DataVo data_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> room_, sign_;
    std::shared_ptr<engine::DisplayObject> glowA_, glow_, chips_, cover_, leftDoor_, rightDoor_;
    std::shared_ptr<BorderTextField> reward_, label_;
    std::shared_ptr<kit::TextObject> signReward_;
    std::shared_ptr<SparkleEffect> sparkle_;
    std::optional<bool> doorOpen_;
    double lastReward_ = -1, lastNextReward_ = -1;
    bool signInFocus_ = false;
};
