/*
 * Flashes a star by running a turn and two fades side by side, once or in a loop of randomly
 * spaced timers. The star is invisible between flashes, and the loop holds its object weakly, so
 * it never keeps a released sparkle alive.
 */
#include "src/view/magiccards/Sparkle.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "utils/kit/Globals.h"

namespace tr = engine::transition;

Sparkle::Sparkle() : view_(kit::_newGrp()) {
    star_ = kit::_newImg(view_, "common-v2/misc/sparkle");
    star_->setScale(0.9, 0.9);
    star_->setAlpha(0);
}

std::shared_ptr<Sparkle> Sparkle::create() { return std::shared_ptr<Sparkle>(new Sparkle()); }

void Sparkle::blink() {
    if (!view_ || view_->isRemoved()) return;
    // Without this reset a second flash would start at 160 and not turn at all.
    star_->setRotation(0);
    tr::to(star_, {.rotation = 160, .timeMs = 1000});
    tr::to(star_, {.alpha = 1, .timeMs = 500});
    tr::to(star_, {.alpha = 0, .timeMs = 500, .delayMs = 500});
}

void Sparkle::startLoopBlink() {
    if (!view_ || view_->isRemoved()) return;
    blink();
    std::weak_ptr<Sparkle> weak = weak_from_this();
    engine::runtime().performWithDelay(kit::_random(1000, 5000), [weak](const engine::TimerEvent&) {
        if (auto self = weak.lock()) self->startLoopBlink();
    });
}

void Sparkle::destroy() {
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    star_.reset();
}
