/*
 * Fades a single divider image in or out and remembers the last state asked for, so repeated calls
 * cost nothing.
 */
#include "src/view/multiwheel/components/multiWheelBorderLight.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

MultiWheelBorderLight::MultiWheelBorderLight(int id)
    : id_(id), view_(kit::_newGrp()), tween_(TWEEN->createTweenGroup()) {
    view_->setName("multiwheel.divider" + std::to_string(id));
    image_ = kit::_newImg(view_, "multiwheel/light_divider");
}

MultiWheelBorderLight::~MultiWheelBorderLight() { destroy(); }

void MultiWheelBorderLight::highlight(bool value, bool fastEffect) {
    // state_ starts empty, which equals neither value, so even a first highlight(false) runs its
    // fade.
    if (!view_ || state_ == value) return;
    state_ = value;
    // Stops the opposite fade, which would otherwise go on changing the same alpha.
    tween_->cancel(image_);
    const double factor = fastEffect ? 0.2 : 1;
    const auto time = static_cast<std::int64_t>((value ? 100 : 800) * factor);
    tween_->to(image_, {.alpha = value ? 1.0 : 0.0, .timeMs = time, .easing = engine::easing::outQuad});
}

void MultiWheelBorderLight::destroy() {
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    image_.reset();
}
