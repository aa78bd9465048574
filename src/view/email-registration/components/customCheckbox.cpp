/*
 * Shows one of two overlaid images for a state of 0 or 1. Creation and each switch go through
 * updateState, which also plays a short squeeze. The owner calls destroy to stop it.
 */
#include "src/view/email-registration/components/customCheckbox.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

customCheckbox::Vo customCheckbox::createComponentVo(std::string offPath, std::string onPath, int state) {
    return {std::move(offPath), std::move(onPath), state == 1 ? 1 : 0};
}

std::shared_ptr<customCheckbox> customCheckbox::create(const Vo& vo) {
    auto box = std::make_shared<customCheckbox>(Key{});
    box->view_ = engine::Group::create();
    box->view_->setName("customCheckbox");
    box->off_ = kit::_newImg(box->view_, vo.offPath);
    box->on_ = kit::_newImg(box->view_, vo.onPath);
    box->tweens_ = TWEEN->createTweenGroup();
    // Values other than 1 become 0, which keeps 1 - state_ in switchState within 0 and 1.
    box->state_ = vo.state == 1 ? 1 : 0;
    box->updateState();
    return box;
}

void customCheckbox::updateState() {
    const auto& shown = state_ == 1 ? on_ : off_;
    const auto& hidden = state_ == 1 ? off_ : on_;
    hidden->setVisible(false);
    shown->setVisible(true);
    // A quick second switch may find a squeeze still running; it is stopped and the scale reset,
    // so the new one starts from full size.
    tweens_->cancel(shown);
    shown->setScale(1, 1);
    tweens_->to(shown, {.xScale = 0.9, .yScale = 0.9, .timeMs = kSqueezeMs,
                        .easing = engine::easing::byName("continuousLoop")});
}

void customCheckbox::switchState() {
    state_ = 1 - state_;
    updateState();
}

void customCheckbox::destroy() { tweens_->cancelAll(); }
