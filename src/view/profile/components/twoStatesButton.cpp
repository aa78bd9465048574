/*
 * Swaps two pictures in one group according to an integer state. create() builds the pictures from
 * a Vo and applies its state at once; later changes go through setState(), which redraws through
 * show() and pulses the on picture.
 */
#include "src/view/profile/components/twoStatesButton.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

TwoStatesButton::Vo TwoStatesButton::createComponentVo(std::string id, std::string offPath, std::string onPath,
                                                       int state) {
    return {std::move(id), std::move(offPath), std::move(onPath), state};
}

TwoStatesButton::TwoStatesButton() = default;
TwoStatesButton::~TwoStatesButton() = default;

std::shared_ptr<TwoStatesButton> TwoStatesButton::create(const Vo& vo) {
    auto button = std::make_shared<TwoStatesButton>();
    button->id_ = vo.id;
    button->state_ = vo.state;
    button->tween_ = TweenGroup::create();
    button->view_ = kit::_newGrp();
    if (vo.offPath.empty()) {
        // Invisible while off, and so without taps then.
        auto square = engine::Rect::create(button->view_.get(), 0, 0, 30, 30);
        square->setVisible(false);
        button->off_ = square;
        button->offIsSquare_ = true;
    } else {
        button->off_ = kit::_newImg(button->view_, vo.offPath);
    }
    button->on_ = kit::_newImg(button->view_, vo.onPath);
    // show() is called directly because state_ already holds the value: setState() would return
    // early and leave the pictures unswitched.
    button->show();
    return button;
}

void TwoStatesButton::show() {
    const bool on = state_ != 0;
    if (on_) on_->setVisible(on);
    // The stand-in square of a button without an off picture stays invisible.
    if (off_ && !offIsSquare_) off_->setVisible(!on);
}

void TwoStatesButton::setState(int state) {
    // The raw numbers are compared: 0 to 1 pulses, 1 to 1 does nothing, and 1 to 0 swaps the
    // pictures without a pulse.
    if (state == state_) return;
    state_ = state;
    show();
    if (state_ != 0 && on_ && tween_) {
        tween_->to(on_, {.xScale = 0.9, .yScale = 0.9, .timeMs = 100, .easing = engine::easing::continuousLoop});
    }
}

void TwoStatesButton::destroy() {
    // Stops a pulse still running. A later setState() still swaps the pictures but finds no tween_
    // to pulse with.
    if (tween_) tween_->cancelAll();
    tween_.reset();
}
