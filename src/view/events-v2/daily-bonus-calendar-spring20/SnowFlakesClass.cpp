/*
 * Drops small circles from the top edge of a group, a few at a time. makeSnow draws the chance,
 * start, size and fall time, and a tween carries the flake down; on landing its callback removes
 * it and lowers the live count, which makes room under the density limit.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace dbc {

// Wind is raised to at least 1, so makeSnow's draw from 1 to wind keeps a valid range.
SnowFlakes::SnowFlakes(const std::shared_ptr<TweenGroup>& tweenGroup, double width, double height, double wind,
                       int density)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()),
      view_(kit::_newGrp()),
      width_(width),
      height_(height),
      wind_(wind < 1 ? 1 : wind),
      density_(density) {}

SnowFlakes::~SnowFlakes() { destroy(); }

bool SnowFlakes::makeSnow() {
    // At 60 calls a second a chance of 0.05 gives about three flakes a second.
    if (destroyed_ || kit::_random() >= 0.05 || *flakes_ >= density_) return true;
    ++*flakes_;
    const auto half = static_cast<std::int64_t>(width_ / 2);
    const auto x = static_cast<double>(kit::_random(-half, half));
    auto flake = engine::Circle::create(view_.get(), x, 0, static_cast<double>(kit::_random(1, 2)));
    flake->setAlpha(static_cast<double>(kit::_random(8, 10)) / 10);
    const auto wind = static_cast<std::int64_t>(wind_);
    // The callback holds the counter weakly, so it touches no member of this object.
    std::weak_ptr<int> count = flakes_;
    // 0 to wind - 1 to the left, never to the right.
    tweenGroup_->to(flake, {.x = x + static_cast<double>(kit::_random(1, wind) - wind),
                            .y = height_,
                            .timeMs = 6000 + kit::_random(1, 15000),
                            .onComplete = [count](engine::DisplayObject& done) {
                                done.removeSelf();
                                if (auto left = count.lock()) --*left;
                            }});
    return true;
}

void SnowFlakes::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc
