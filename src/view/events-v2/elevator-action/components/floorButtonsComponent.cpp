/*
 * Builds a pair of image buttons with a text line beneath them and runs one round of choosing.
 * Drawing creates the images and unblocks presses, after which idleBlink lets the two glow in
 * turn. The first press blocks the pair, swaps the blink for a picked/unpicked fade and, a moment
 * later, hands the choice to the owner's callback. Riding on also calls the server, whose callback
 * leads to rearm: a reset followed by a note, unblocking and, if visible, a new blink. Blink,
 * fades and the delayed callback share one tween group, so a single cancelAll ends them all.
 */
#include "src/view/events-v2/elevator-action/components/floorButtonsComponent.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// Each button 40 wide: the pair keeps clear of the status box's rims.
constexpr double kButtonX = 24;
// The word after a refused choice, two short lines under the buttons, on the
// wall above its bottom rim, large enough to read beside the slot.
constexpr double kNoteY = 26, kNoteWidth = 96, kNoteHeight = 22;
// Longer than kHandlerDelayMs, so the owner hears of the press at 400 ms while the fades still
// have 600 ms to run.
constexpr std::int64_t kPressMs = 1000;

void brightness(engine::DisplayObject& image, double intensity) {
    engine::setFillEffect(image, "exposure");
    engine::setEffectParam(image, "intensity", intensity);
}

}  // namespace

// Shared ownership is required: the callbacks use weak_from_this, which yields an empty pointer
// for an object no shared_ptr owns, and presses would then do nothing.
std::shared_ptr<FloorButtonsComponent> FloorButtonsComponent::init(DataVo data) {
    return std::make_shared<FloorButtonsComponent>(std::move(data));
}

FloorButtonsComponent::FloorButtonsComponent(DataVo data)
    : data_(std::move(data)), view_(kit::_newGrp()), tweenGroup_(TweenGroup::create()) {}

void FloorButtonsComponent::draw(BulkImageList& list) {
    const auto make = [&](const char* key, const char* name, double x, BUTTON_STATE state,
                          std::shared_ptr<engine::DisplayObject>& image) {
        image = elevatorimages::image(list, key, nullptr);
        // Held weakly because the component owns the button; a strong capture would let the
        // callback keep its own owner alive.
        std::weak_ptr<FloorButtonsComponent> weak = weak_from_this();
        auto button = kit::TouchGroupButton::create(image, [weak, state] {
            if (auto self = weak.lock()) self->press(state);
        });
        button->setClickSound("elevator_door_button");
        button->view()->setName(name);
        button->view()->setX(x);
        view_->insert(button->view());
        return button;
    };
    continueButton_ = make("btn_continue", kContinueName, -kButtonX, PRESS_NEXT_LEVEL, continueImage_);
    takeButton_ = make("btn_take", kTakeName, kButtonX, PRESS_ACCEPT, takeImage_);
    kit::TextOption o;
    o.font = UiManager::getBoldFont();
    o.size = 9;
    o.color = "ffd27a";
    o.y = kNoteY;
    o.maxAreaWidth = kNoteWidth;
    o.maxWidth = kNoteWidth;
    o.maxHeight = kNoteHeight;
    o.maxLines = 2;
    note_ = kit::Utils::createTextOption(view_.get(), o);
    note_->group()->setName(kNoteName);
    blocked_ = false;
}

void FloorButtonsComponent::show(bool value) { view_->setVisible(value); }

void FloorButtonsComponent::idleBlink() {
    if (!continueImage_) return;
    // These are the end values of the opposite blink step, so the first step starts without a
    // jump: continue goes from 0.7 to 0.01, take from 0.01 to 0.7.
    brightness(*continueImage_, 0.7);
    brightness(*takeImage_, 0.01);
    blinkStep(true);
}

// "continue" dims while "take" lights up, then the reverse, until a press or reset.
void FloorButtonsComponent::blinkStep(bool continueDims) {
    tweenGroup_->to(continueImage_, {.effect = {{"intensity", continueDims ? 0.01 : 0.7}}, .timeMs = kBlinkMs});
    std::weak_ptr<FloorButtonsComponent> weak = weak_from_this();
    // Just this tween carries the completion. Both last kBlinkMs, and a second completion would
    // double the running steps at every turn.
    tweenGroup_->to(takeImage_, {.effect = {{"intensity", continueDims ? 0.7 : 0.01}},
                                 .timeMs = kBlinkMs,
                                 .onComplete = [weak, continueDims](engine::DisplayObject&) {
                                     if (auto self = weak.lock()) self->blinkStep(!continueDims);
                                 }});
}

void FloorButtonsComponent::press(BUTTON_STATE state) {
    if (blocked_ || !continueImage_) return;
    blocked_ = true;
    // Ends the blink first, or its next step would keep driving the intensity that the fades below
    // animate.
    tweenGroup_->cancelAll();
    if (note_) note_->setText("");
    auto& pressed = state == PRESS_NEXT_LEVEL ? continueImage_ : takeImage_;
    auto& other = state == PRESS_NEXT_LEVEL ? takeImage_ : continueImage_;
    engine::setFillEffect(*other, "desaturate");
    engine::setEffectParam(*other, "intensity", 0);
    tweenGroup_->to(other, {.effect = {{"intensity", 1.0}}, .timeMs = kPressMs});
    // After a blink the exposure effect is still there and the fade continues from its current
    // intensity; without one it is installed at 0.01.
    if (!engine::fillEffect(*pressed)) brightness(*pressed, 0.01);
    tweenGroup_->to(pressed, {.effect = {{"intensity", 0.7}}, .timeMs = kPressMs});
    std::weak_ptr<FloorButtonsComponent> weak = weak_from_this();
    if (state == PRESS_NEXT_LEVEL) {
        // A refused or empty answer offers the choice again.
        elevatorManager->serverCallNextLevel([weak] {
            if (auto self = weak.lock()) self->rearm();
        });
    }
    // The timer belongs to the tween group, so a reset, rearm or destroy within these 400 ms drops
    // the call to the owner.
    tweenGroup_->timer(kHandlerDelayMs, [weak, state] {
        auto self = weak.lock();
        if (self && self->data_.onPressButton) self->data_.onPressButton(state);
    });
}

// Leaves the buttons blocked; rearm or blockButtons(false) has to open them before a press counts
// again.
void FloorButtonsComponent::reset() {
    tweenGroup_->cancelAll();
    for (const auto& image : {continueImage_, takeImage_}) {
        if (image) engine::clearFillEffect(*image);
    }
    if (note_) note_->setText("");
    blocked_ = true;
}

void FloorButtonsComponent::rearm() {
    reset();
    // The server refused the choice: the player is told so and may choose again.
    if (note_) note_->setText(kit::S_("elevatorevent.try_again"));
    blocked_ = false;
    // A hidden pair is unblocked without blinking, and show(true) does not start the blink by
    // itself.
    if (view_->isVisible()) idleBlink();
}

void FloorButtonsComponent::destroy() {
    tweenGroup_->cancelAll();
    if (continueButton_) continueButton_->destroy();
    if (takeButton_) takeButton_->destroy();
    view_->removeSelf();
}
