/*
 * Lets small translucent circles fall: each third call of makeSnow() starts one above the top
 * edge, and its own tween carries it past the bottom and removes it, so the view's child count is
 * the number still falling.
 */
#include "src/view/offersystem/effects/SnowFlakesClass.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {
// A flake every third frame: about twenty a second.
constexpr int kFramesPerFlake = 3;
}  // namespace

SnowFlakesClass::SnowFlakesClass(const std::shared_ptr<TweenGroup>& ownerTweens, double width, double height)
    : view_(kit::_newGrp()), width_(width), height_(height) {
    view_->setName("offer.snow");
    // Without an owner's group tween_ stays null and makeSnow() returns at once.
    if (ownerTweens) tween_ = ownerTweens->createSubTweenGroup();
}

int SnowFlakesClass::flakesFalling() const { return static_cast<int>(view_->numChildren()); }

void SnowFlakesClass::makeSnow() {
    if (!tween_ || view_->isRemoved()) return;
    // The counter moves on even while kMaxFlakes are falling, so the rhythm holds and the next
    // flake waits for a multiple of three.
    if (++frames_ % kFramesPerFlake != 0 || flakesFalling() >= kMaxFlakes) return;
    auto& random = engine::runtime().random();
    const double x = (random.fraction() - 0.5) * width_;
    const double radius = 0.8 + random.fraction() * 1.8;
    // Starting and ending one radius outside the area keeps flakes from popping in or out at its
    // edges.
    auto flake = engine::Circle::create(view_.get(), x, -radius, radius);
    flake->setFillColor(1, 1, 1, 0.5 + random.fraction() * 0.5);
    const double drift = (random.fraction() - 0.5) * 60;
    const auto fallMs = static_cast<std::int64_t>(4000 + random.fraction() * 4000);
    std::shared_ptr<engine::DisplayObject> shape = flake;
    tween_->to(shape, {.x = x + drift, .y = height_ + radius, .timeMs = fallMs,
                       .onComplete = [](engine::DisplayObject& done) { done.removeSelf(); }});
}
