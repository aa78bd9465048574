/*
 * Builds a backdrop from one image mirrored into four quarters and keeps it pulsing. Each cycle
 * starts the next from the end of one of its own tweens, so the loop runs without a timer until
 * teardown cancels the tweens.
 */
#include "src/view/multiwheel/components/background.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

MultiWheelBackground::MultiWheelBackground() : view_(kit::_newGrp()), tween_(TWEEN->createTweenGroup()) {
    view_->setName("multiwheel.background");
    for (int i = 0; i < 4; ++i) {
        auto q = kit::_newImg(view_, "multiwheel/bg_quarter");
        const bool right = i % 2 == 1, bottom = i >= 2;
        // The image's bottom right corner sits on the centre, and the negative scales mirror it
        // outwards from there.
        q->setAnchor(1, 1);
        q->setScale(right ? -1 : 1, bottom ? -1 : 1);
        quarters_[i] = q;
    }
    pulse();
}

MultiWheelBackground::~MultiWheelBackground() { destroy(); }

void MultiWheelBackground::pulse() {
    if (!view_) return;
    ++cycle_;
    // The bright pair ends at 1300 ms, but the next cycle starts at 1200, so its last 100 ms are
    // cut off here.
    for (const auto& q : quarters_) tween_->cancel(q);
    // Cycles 1 and 2 brighten top left with bottom right; from cycle 3 on
    // the pairs swap every cycle.
    const bool mainPair = cycle_ <= 2 || cycle_ % 2 == 0;
    const int bright[2] = {mainPair ? 0 : 1, mainPair ? 3 : 2};
    const int dim[2] = {mainPair ? 1 : 0, mainPair ? 2 : 3};
    for (int i : bright) {
        tween_->to(quarters_[i], {.alpha = 1, .timeMs = 1200, .delayMs = 100, .easing = engine::easing::outCubic});
    }
    tween_->to(quarters_[dim[0]], {.alpha = 0.65, .timeMs = 1200, .easing = engine::easing::outCubic});
    // Only one tween carries the callback; a second would start two cycles at once.
    tween_->to(quarters_[dim[1]], {.alpha = 0.65, .timeMs = 1200, .easing = engine::easing::outCubic,
                                   .onComplete = [this](engine::DisplayObject&) { pulse(); }});
}

void MultiWheelBackground::destroy() {
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
}
