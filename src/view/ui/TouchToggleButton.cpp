/*
 * Keeps two display objects in one button and shows one of them, depending on on_. Taps reach
 * tap() through the kit button, while owners change the state with setState(), which never calls
 * the callback. Either look may be null.
 */
#include "src/view/ui/TouchToggleButton.h"

#include "engine/display/Group.h"
#include "utils/kit/TouchGroupButton.h"

// Public for make_shared, but the private Key leaves create() as the way in.
TouchToggleButton::TouchToggleButton(Key, std::shared_ptr<engine::DisplayObject> onGroup,
                                     std::shared_ptr<engine::DisplayObject> offGroup, Callback callback,
                                     bool blockAutoToggle, bool block, bool initialState)
    : onGroup_(std::move(onGroup)),
      offGroup_(std::move(offGroup)),
      callback_(std::move(callback)),
      blockAutoToggle_(blockAutoToggle),
      blocked_(block),
      on_(initialState) {}

std::shared_ptr<TouchToggleButton> TouchToggleButton::create(const std::shared_ptr<engine::DisplayObject>& onGroup,
                                                             const std::shared_ptr<engine::DisplayObject>& offGroup,
                                                             Callback callback, bool blockAutoToggle, bool block,
                                                             bool initialState) {
    auto toggle = std::make_shared<TouchToggleButton>(Key{}, onGroup, offGroup, std::move(callback), blockAutoToggle,
                                                      block, initialState);
    auto content = engine::Group::create();
    if (offGroup) content->insert(offGroup);
    if (onGroup) content->insert(onGroup);
    // The toggle owns the button and the button owns this lambda; a shared pointer here would be a
    // cycle that never frees either.
    std::weak_ptr<TouchToggleButton> weak = toggle;
    toggle->button_ = kit::TouchGroupButton::create(content, [weak] {
        if (auto self = weak.lock()) self->tap();
    });
    toggle->view_ = toggle->button_->view();
    // The constructor only stored the state; this sets which look is visible.
    toggle->setState(initialState);
    return toggle;
}

void TouchToggleButton::setState(bool on) {
    on_ = on;
    if (onGroup_) onGroup_->setVisible(on);
    if (offGroup_) offGroup_->setVisible(!on);
}

// While on, a tap asks for false. Normally getState() already returns false inside the callback;
// with blockAutoToggle it still returns true until the owner calls setState(false).
void TouchToggleButton::tap() {
    if (blocked_) return;
    const bool asked = !on_;
    if (!blockAutoToggle_) setState(asked);
    if (callback_) {
        auto callback = callback_;  // the callback may replace the button's state and callback
        callback(asked);
    }
}
