#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Forward.h"

struct BulkImageList;
class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

// The two choices on a reached floor: ride on ("continue") or take the
// chips in the car ("take"). A press blocks both until reset or rearm.
class FloorButtonsComponent : public std::enable_shared_from_this<FloorButtonsComponent> {
public:
    enum BUTTON_STATE { PRESS_NEXT_LEVEL = 1, PRESS_ACCEPT = 2 };
    static constexpr const char* kContinueName = "elevator.continue";
    static constexpr const char* kTakeName = "elevator.take";
    static constexpr const char* kNoteName = "elevator.refusedNote";
    static constexpr std::int64_t kBlinkMs = 1500;
    static constexpr std::int64_t kHandlerDelayMs = 400;

    struct DataVo {
        std::function<void(BUTTON_STATE)> onPressButton;
    };
    static DataVo createDataVo(std::function<void(BUTTON_STATE)> onPressButton) { return {std::move(onPressButton)}; }
    static std::shared_ptr<FloorButtonsComponent> init(DataVo data);
    explicit FloorButtonsComponent(DataVo data);

    void draw(BulkImageList& assetList);
    void show(bool value);
    void blockButtons(bool value) { blocked_ = value; }
    void idleBlink();
    // Transitions and timers stopped, both effects removed, presses blocked.
    void reset();
    // After a refused answer: the choice is offered again, with a word that
    // the last one did not go through (until the next press or reset).
    void rearm();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    bool isBlocked() const { return blocked_; }

private:
    void press(BUTTON_STATE state);
    void blinkStep(bool continueDims);

    DataVo data_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::DisplayObject> continueImage_, takeImage_;
    std::shared_ptr<kit::TouchGroupButton> continueButton_, takeButton_;
    std::shared_ptr<kit::TextObject> note_;
    bool blocked_ = true;
};
