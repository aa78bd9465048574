/*
 * Drops small circles down two background layers, at most one for each makeSnow() call. A flake
 * counts towards a limit shared by both layers until its fall ends, when the tween's callback
 * removes it and lowers the count. The layers are held weakly, so the snow does not keep them
 * alive.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace dbc {

LayeredSnow::LayeredSnow(const std::shared_ptr<TweenGroup>& tweenGroup, std::shared_ptr<engine::Group> backLayer,
                         std::shared_ptr<engine::Group> frontLayer)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()),
      back_(std::move(backLayer)),
      front_(std::move(frontLayer)) {}

LayeredSnow::~LayeredSnow() { destroy(); }

bool LayeredSnow::makeSnow(double scrollX) {
    const auto r = kit::_random(1, 6);
    if (r == 1) spawn(true, scrollX);
    if (r == 2) spawn(false, scrollX);
    return true;
}

void LayeredSnow::spawn(bool front, double scrollX) {
    if (*flakes_ >= kMaxSnowFlakes) return;
    // Checked before the count goes up, so a vanished layer uses up no place.
    auto layer = (front ? front_ : back_).lock();
    if (!layer) return;
    ++*flakes_;
    const double cx = kit::_screenCenterX();
    const double cy = kit::_screenCenterY();
    // Converts a screen position into the layer's own coordinates. With a centre of 480, a layer
    // at 0 and scrollX -200, a draw of 100 gives -180 in front and -380 behind.
    const double x = static_cast<double>(kit::_random(1, static_cast<std::int64_t>(kit::_screenWidth()))) -
                     layer->x() - cx - (front ? scrollX : 0);
    auto flake = engine::Circle::create(layer.get(), x, -2 - cy, front ? static_cast<double>(kit::_random(1, 2)) : 1);
    flake->setAlpha(front ? static_cast<double>(kit::_random(8, 10)) / 10 : static_cast<double>(kit::_random(5, 8)) / 10);
    // Front flakes take 6001 to 16000 ms, back ones 11001 to 21000, and those end 120 higher.
    const auto fallMs = (front ? 6000 : 11000) + kit::_random(1, 10000);
    std::weak_ptr<int> count = flakes_;
    tweenGroup_->to(flake, {.x = x + static_cast<double>(kit::_random(-49, 50)),
                            .y = front ? cy : cy - 120,
                            .timeMs = fallMs,
                            .onComplete = [count](engine::DisplayObject& done) {
                                done.removeSelf();
                                if (auto left = count.lock()) --*left;
                            }});
}

void LayeredSnow::destroy() { tweenGroup_->cancelAll(); }

}  // namespace dbc
